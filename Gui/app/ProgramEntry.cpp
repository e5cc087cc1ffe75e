static const char* commandLineText = "";
const char* GetCommandLineText() { return commandLineText; }
