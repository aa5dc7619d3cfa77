/*
 * Scales the design values once, horizontal ones by myScaleX and vertical ones by myScaleY, so
 * Quillfen's scales must be set before an object is made; at a myScaleX of 2, _disXM is 320.
 */
#include "gSelector/ObsValuesSelector.h"

#include "Quillfen.h"

ObsValuesSelector::ObsValuesSelector() {
    const double sx = Quillfen::myScaleX;
    const double sy = Quillfen::myScaleY;
    _disXSS = 40 * sx;
    _disXS = 80 * sx;
    _disXM = 160 * sx;
    _disXL = 240 * sx;
    _disXExL = 320 * sx;
    _disYSS = 30 * sy;
    _disYS = 75 * sy;
    _disYM = 100 * sy;
    _disYL = 200 * sy;
    _disYExL = 250 * sy;
    _speedXSS = 2 * sx;
    _speedXS = 4 * sx;
    _speedXM = 8 * sx;
    _speedXL = 12 * sx;
    _speedXExL = 20 * sx;
    _rotateNo = 0;
    _rotateS = 1 * sx;
    _rotateM = 3 * sx;
    _rotateL = 5 * sx;
    // The screen sizes are taken without scaling, unlike the values above.
    _screenWFull = Quillfen::screenWidth;
    _screenWHalf = 0.5 * Quillfen::screenWidth;
    _screenHFull = Quillfen::screenHeight;
    _screenHHalf = 0.5 * Quillfen::screenHeight;
}
