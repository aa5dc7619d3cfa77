#include "Quillfen.h"

int32_t Quillfen::screenWidth = 960;
int32_t Quillfen::screenHeight = 640;
double Quillfen::myScaleX = 1.0;
double Quillfen::myScaleY = 1.0;
bool Quillfen::BGMLoaded = false;

void Quillfen::SetScreen(int32_t width, int32_t height) {
    screenWidth = width;
    screenHeight = height;
    myScaleX = static_cast<double>(width) / 960.0;
    myScaleY = static_cast<double>(height) / 640.0;
}
