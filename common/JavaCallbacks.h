#pragma once
// Connects the platform's callbacks (already posted to the main thread) to the video clients and
// the login delegate. The start function installs them once.
class JavaCallbacks {
public:
    static void install();
};
