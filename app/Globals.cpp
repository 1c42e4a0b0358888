/*
 * Defines the shared globals with their values before stored progress is read.
 */
#include "app/Globals.h"

int MUSIC = 1;
int CURRENT_LEVEL = 1;
int DEFAULT_LEVEL = 1;
int Loadlevel = 1;
