// zekora-serveur: the server program.
//
//   zekora-serveur                                        the launcher
//   zekora-serveur CONFIG_ADMIN_WINDOWS <CAW1 line>       the configuration tool (headless: its service action)
//   zekora-serveur INSTALLATION_HB <CIHB1 line>           the hosted installation (exit code 50000 without root)
//   zekora-serveur [-Serveur <{GUID}>] [-svc] ...         the data server of that planning
//
// Status 2 when the key after -Serveur is neither empty nor a braced GUID; 1 when the role cannot be created (the
// message on the standard error); otherwise the role's exit code.
#include "ServeurGraphique/Demarrage/Demarrage.h"

int main(int argc, char** argv) { return korvo::ExecuterProgrammeServeur(argc, argv); }
