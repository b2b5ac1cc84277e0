/*
 * Declares scene classes so that headers can name them without their definitions.
 */
#pragma once

namespace zv {

class Behaviour;
class Component;
class Node;
class Scene;
class System;

}  // namespace zv
