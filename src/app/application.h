// Folianto's main block: start-up, the message loop and the end.
#pragma once

// Gives the application object, once made, the program's name, error-box caption, icon and
// desktop id.
void SetUpApplication();

// Runs the program with its command line; the result is the process's exit code.
int RunApplication(int argc, char** argv);
