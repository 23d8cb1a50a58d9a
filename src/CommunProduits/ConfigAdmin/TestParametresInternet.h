// The Internet connection test of the proxy page: for each scheme a GET of the first server's path and, when it
// does not succeed (a code outside 200 to 299, or a failure), of the second server's; the two outcomes in one
// text, and on request the trace file "TestParametresInternet.log" in the private temporary folder. The servers
// and paths are machine settings (key "Software\Korvo\ConfigurationHttp\TestInternet"). Main thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/I_AttenteRetourAsynchrone.h"

namespace korvo {

KORVO_RS(TestParametresInternet, TestSurLeServeur, "Test sur le serveur : %s");
KORVO_RS(TestParametresInternet, CodeHttpRetour, "Code http retour : %s");
KORVO_RS(TestParametresInternet, ConnexionEtablie,
         "Serveur %s : \r\nLa connexion a pu être établie à partir de ce poste.\r\n");
KORVO_RS(TestParametresInternet, ConnexionEchouee, "Serveur %s : \r\nLa connexion a échoué à partir de ce poste.\r\n");

inline constexpr const char* CleTestInternet = "Software\\Korvo\\ConfigurationHttp\\TestInternet";
inline constexpr const char* NomFichierTraceTestInternet = "TestParametresInternet.log";

// The two servers (host names) and their paths; a port 0 is the scheme's default.
struct TypeCiblesTestInternet {
  std::string Serveur1 = "www.debian.org";
  std::string Chemin1 = "/fr/";
  std::string Serveur2 = "www.wikipedia.org";
  std::string Chemin2 = "/";
  uint16_t PortHttp = 0;
  uint16_t PortHttps = 0;
};
// The settings ("Serveur1", "Chemin1", "Serveur2", "Chemin2", "PortHttp", "PortHttps"), each defaulting.
TypeCiblesTestInternet LireCiblesTestInternet();

// One attempt: the trace gets the server and path, then the code or the failure's message; AResultat the outcome.
bool TesterServeur(const std::string& AServeur, uint16_t APort, const std::string& AChemin, std::string& ATrace,
                   std::string& AResultat, const std::string& ASchema, TRef<IAttenteRetourAsynchrone> AAttente = {});

struct TypeResultatTestInternet {
  std::string Message;                 // the HTTP outcome, "\r\n", the HTTPS outcome
  std::filesystem::path FichierTrace;  // empty unless the trace was asked for
};
// ATracer (Ctrl and Alt exactly, at the click): the trace file is written again from empty.
TypeResultatTestInternet TesterConnexionInternet(const TypeCiblesTestInternet& ACibles, bool ATracer,
                                                 TRef<IAttenteRetourAsynchrone> AAttente = {});

}  // namespace korvo
