/*
 * Names the effect classes for headers that need no full definition.
 */
#pragma once

namespace zv {

class CheapFilmGrainScript;
class FadeInOut;
class MouseOrbitAndZoom;
class SCS;
class ScreenShotComponent;
class VanillaScreenshot;
class esc;
class walk;

}  // namespace zv
