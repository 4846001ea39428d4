// The yardstick for the game's launch and memory: an SDL window that loads the same atlases and draws each of them.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 1024, 768, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    const std::string assets = SDL_GetBasePath() + std::string("assets/");

    SDL_RenderClear(renderer);
    for (const char* atlas : {"textures/farm.png", "textures/ui.png", "font/en/myFonts_0.png"})
        if (SDL_RenderCopy(renderer, IMG_LoadTexture(renderer, (assets + atlas).c_str()), nullptr, nullptr) != 0)
            return 1;
    SDL_RenderPresent(renderer);
    std::puts("drawn");
    std::fflush(stdout);

    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    }
}
