/*
 * Tracks the current application object in one pointer that the constructor and destructor
 * maintain.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"

namespace eng {

namespace {
Application* currentApplication = nullptr;
} // namespace

Application::Application()
{
    if (currentApplication) log("Application: a second application object replaces the first");
    currentApplication = this;
}

Application::~Application()
{
    // A replaced application that is destroyed later must not clear its successor's registration.
    if (currentApplication == this) currentApplication = nullptr;
}

Application* Application::getInstance()
{
    return currentApplication;
}

} // namespace eng
