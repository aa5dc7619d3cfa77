#pragma once
// The placement values: distances, speeds and rotation rates of the 960 x 640 design canvas scaled
// to the device when the object is made, the screen's sizes, and the vertical movement codes.
#include <cstdint>

class ObsValuesSelector {
  public:
    ObsValuesSelector();

    // Horizontal distances, device pixels.
    double disXSS() const { return _disXSS; }
    double disXS() const { return _disXS; }
    double disXM() const { return _disXM; }
    double disXL() const { return _disXL; }
    double disXExL() const { return _disXExL; }

    // Vertical distances, device pixels.
    double disYSS() const { return _disYSS; }
    double disYS() const { return _disYS; }
    double disYM() const { return _disYM; }
    double disYL() const { return _disYL; }
    double disYExL() const { return _disYExL; }

    // Speeds in device pixels per frame, positive; the builder stores them negated.
    double speedXSS() const { return _speedXSS; }
    double speedXS() const { return _speedXS; }
    double speedXM() const { return _speedXM; }
    double speedXL() const { return _speedXL; }
    double speedXExL() const { return _speedXExL; }

    // Rotation rates in degrees per frame; scaled horizontally, so wider screens turn faster.
    double rotateNo() const { return _rotateNo; }
    double rotateS() const { return _rotateS; }
    double rotateM() const { return _rotateM; }
    double rotateL() const { return _rotateL; }

    double screenWFull() const { return _screenWFull; }
    double screenWHalf() const { return _screenWHalf; }
    double screenHFull() const { return _screenHFull; }
    double screenHHalf() const { return _screenHHalf; }

    // Vertical movement codes stored in obsMoveTypeY; 2, 3 and 7 move an attacker's shot.
    int32_t movementY_None() const { return 0; }
    int32_t movementY_Snake() const { return 1; }
    int32_t movementY_Drop() const { return 2; }
    int32_t movementY_XAtk() const { return 3; }
    int32_t movementY_SnakeAlt() const { return 4; }
    int32_t movementY_SnakeBig() const { return 5; }
    int32_t movementY_SnakeBigAlt() const { return 6; }
    int32_t movementY_Up() const { return 7; }

  private:
    double _disXSS, _disXS, _disXM, _disXL, _disXExL;
    double _disYSS, _disYS, _disYM, _disYL, _disYExL;
    double _speedXSS, _speedXS, _speedXM, _speedXL, _speedXExL;
    double _rotateNo, _rotateS, _rotateM, _rotateL;
    double _screenWFull, _screenWHalf, _screenHFull, _screenHHalf;
};
