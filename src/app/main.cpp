#include "app/AppDelegate.h"

int main() {
    return kovrane::runClient();
}
