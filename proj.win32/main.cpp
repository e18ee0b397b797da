#include <windows.h>

#include "app/AppDelegate.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    return kovrane::runClient();
}
