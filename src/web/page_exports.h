// The functions the page calls, as C functions of the core. Each returns JSON in a buffer
// that stays valid until the next call: the state after the action (its "focus" says where
// the page puts the keyboard's focus), or, for an index or key no control has, the state
// unchanged under {"refused": "...", "state": {...}}. Texts come as UTF-8 bytes on the heap
// and their length, so nothing of them is lost or copied onto the stack.
#pragma once

extern "C" {

// A fresh window on the database at path: what ormis_open does with the bundled one.
const char* ormis_open_file(const char* path, int length);
const char* ormis_open();
const char* ormis_layout();
// Palette p's swatches, asked for when it first opens in a language.
const char* ormis_palette(int p);
// The state as it is, e.g. after the language changed.
const char* ormis_state();
// "ru" or "en": the words of every later answer; anything else leaves them as they were.
void ormis_set_language(const char* code);
const char* ormis_press_dot(int k);
const char* ormis_choose(int i);
const char* ormis_escape(int p);
// key: the codes of the layout's "keys".
const char* ormis_dot_key(int k, int key);
const char* ormis_swatch_key(int i, int key);
const char* ormis_switch_scheme();
const char* ormis_offers(const char* typed, int length);
// {"chosen":bool,"message":"...","state":{...}}
const char* ormis_find(const char* typed, int length);
const char* ormis_finder_escape();

}  // extern "C"
