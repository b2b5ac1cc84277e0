/*
 * Names the navigation classes for headers that need only pointers or references to them.
 */
#pragma once

namespace zv {

class Mover;
class NavBarrier;
class Navigation;
class NavObstacle;

}  // namespace zv
