/* Links the sound mixer's library the usual way, so that dpkg-shlibdeps
 * finds the package the game opens it from when its sound starts. Built
 * and read by debian/rules, never installed. */
#include <SDL_mixer.h>

int main(void) { return Mix_Linked_Version() == NULL; }
