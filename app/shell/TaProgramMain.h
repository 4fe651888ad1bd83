#pragma once

// The whole life of the desktop program, in its fixed order: log, options, settings identity,
// single-instance guard and profile choice under a first application object, scaling, style and
// theme, the lasting application object, splash, image implementation, translations, the main
// window inside its frame, the event loop and the shutdown sequence. Returns the exit code.
int orvantaMain(int argc, char** argv);
