/*
 * Closes a dialog by deactivating its object, not destroying it.
 */
#include "ads/ad_dialog.h"

#include "platform/objects/game_object.h"

void AdDialog::Close() {
  gameObject().SetActive(false);
}
