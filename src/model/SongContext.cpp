/*
 * Holds the process-wide song context, falling back to a built-in default whenever none is
 * installed.
 */
#include "SongContext.h"

namespace tablo {

namespace {
SongContext defaultContext;
SongContext* current = &defaultContext;
}  // namespace

SongContext& songContext() { return *current; }

void setSongContext(SongContext* context) { current = context ? context : &defaultContext; }

}  // namespace tablo
