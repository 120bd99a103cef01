/*
 * Hides a dialog by deactivating the object its component sits on.
 */
#include "ads/ad_dialog.h"

#include "platform/core/game_object.h"

void AdDialog::Close() {
  gameObject().SetActive(false);
}
