#pragma once

// What the page's script gives the game module (app/web/page_imports.js): its canvas, sound,
// storage and window. Strings go in as UTF-8 with their length; every call is on the page's one
// thread.
extern "C" {
void tk_page_begin_frame(float x, float y, float width, float height, float r, float g, float b);
void tk_page_name_picture(int id, const char* name, int length);
// Picture 0 is a plain area of the tint. The outline (x, y pairs) clips when count > 0.
void tk_page_picture(int id, float a, float b, float c, float d, float e, float f, float partX,
                     float partY, float partWidth, float partHeight, float r, float g, float bl,
                     float alpha, const float* outline, int outlinePoints);
void tk_page_text(const char* text, int length, float a, float b, float c, float d, float e,
                  float f, float x, float y, float width, float height, float fontSize, int align,
                  float r, float g, float bl, float alpha);
void tk_page_end_frame();

// Voices are numbered by the engine and never reused; a double holds every such number exactly.
void tk_page_start_voice(double voice, const char* clip, int length, int loop, float gain);
void tk_page_stop_voice(double voice);
void tk_page_voice_gain(double voice, float gain);
void tk_page_master_volume(float volume);

// Returns a malloc'ed UTF-8 string that the caller frees, or null when nothing is stored. When
// what is stored is not text that UTF-8 can carry unchanged, *damaged is set to 1 and the string
// says why instead.
char* tk_page_storage_read(const char* key, int length, int* damaged);
// Returns null on success, else a malloc'ed one-line reason.
char* tk_page_storage_write(const char* key, int keyLength, const char* text, int textLength);
// Copies what is stored under one key to another as it is; null or a malloc'ed reason.
char* tk_page_storage_copy(const char* from, int fromLength, const char* to, int toLength);
// Whether this page saves: *state 0 it does, 1 another tab does, 2 there is no telling (this page
// saves regardless). Returns null or a malloc'ed line saying why.
char* tk_page_storage_claim(int* state);

void tk_page_open_url(const char* url, int length);
int tk_page_online();
void tk_page_keep_awake(int awake);
// Inside the Android app the shell finishes its activity; a browser's page stays.
void tk_page_quit();
// A call of an Android class by name, its arguments as a JSON array of strings. Returns 0 where
// there is no Android side (a browser), 1 when the app's shell carried it out, 2 when it refused.
int tk_page_call_android(const char* className, int classLength, const char* method,
                         int methodLength, const char* args, int argsLength);
// 1 when the page was opened for simulated ads (?ads=simulated, never inside the Android app),
// else 0: no ad network stands behind the page, so a family's visit finds none.
int tk_page_simulated_ads();
// level: 0 info, 1 error.
void tk_page_log(int level, const char* line, int length);
void tk_page_event(const char* name, int length);
}
