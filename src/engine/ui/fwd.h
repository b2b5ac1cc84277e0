/*
 * Forward declarations let headers name these classes by pointer or reference without their full
 * definitions.
 */
#pragma once

namespace zv {

class Canvas;
class HeartRateMonitor;
class Label;
class Panel;
class Picture;
class Sprite;
class TextField;
class Tween;
class Typewriter;
class Widget;

}  // namespace zv
