// The scan client of an outside antivirus server reached over ICAP 1.0 in RESPMOD mode: the server's settings
// (TypeParametresSse), the scan of a buffer (AnalyserDonneesSse: one request, one bounded read of the answer) and the
// self-test that checks a server with the standard antivirus test file (TesterDetectionEicar). The test file is kept
// masked in the program and unmasked into a fresh buffer for each test. Any thread; a scan blocks its caller up to
// 3 s to send and 3 s to receive, besides the connection.
#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "http/ResultatSse.h"

namespace korvo {

KORVO_RS(ClientAnalyseIcap, NonDetecte,
         "Le serveur antivirus sur %s n'a pas détecté la trace virale pourtant présente dans eicar.com");

inline constexpr uint16_t kPortIcapParDefaut = 1344;
// The send and receive time-outs of the exchange.
inline constexpr int32_t kDelaiIcapMs = 3000;
// The answer's room beyond the request in the exchange's buffer.
inline constexpr size_t kTailleReponseIcap = 1000;
// The threat the server names for the test file.
inline constexpr const char* kVirusTestEicar = "EICAR Test String";

struct TypeParametresSse {
  bool FInterrogerServeur = false;
  std::string FNomServeur;      // as the administrator gave it
  in_addr FAdresseIpServeur{};  // what the name resolved to (0.0.0.0: none)
  uint16_t FPortTcpServeur = kPortIcapParDefaut;
  std::string FTypeDeClient = "C_ParametresSseParDefaut";  // the ICAP User-Agent
};

// The defaults; settings being edited are a copy.
const TypeParametresSse& ParametresSseParDefaut();

// Sets the name and resolves it to its first IPv4 address; an unresolved name leaves the address as it was.
void AffecterServeurSse(TypeParametresSse& parametres, const std::string& nom);
// The address in dotted decimal, with ":" and the port when it is not 1344.
std::string AdresseServeurSse(const TypeParametresSse& parametres);
// The address alone without a name; the name alone when it holds the address; else "name (address)".
std::string DescriptionServeurSse(const TypeParametresSse& parametres);

// The request sent for the data under that file name (the name in 7-bit ASCII, "?" for every other character and
// "_" for a space; "/" for an empty name).
std::vector<uint8_t> RequeteSse(std::span<const uint8_t> donnees, std::string_view nomFichier,
                                const TypeParametresSse& parametres);
// Reads a received answer into the result: nil for "no threat" (204), the result with sseInfecte (200) or
// sseEchecAnalyseReponse (anything else), its Reponse the answer's header.
TRef<IResultatSse> InterpreterReponseSse(std::span<const uint8_t> reponse, TRef<IResultatSse> resultat);

// Scans the data: nil when there is no threat or no scan (FInterrogerServeur false); otherwise the result of the
// detection or of the failure. Never raises for a failure of the exchange. The address 0.0.0.0 is not connected to.
TRef<IResultatSse> AnalyserDonneesSse(std::span<const uint8_t> donnees, const std::string& nomFichier,
                                      const TypeParametresSse& parametres);

// The standard antivirus test file (68 bytes), unmasked into a fresh buffer.
std::vector<uint8_t> FichierTestEicar();
// Scans the test file as "eicar.com": nothing without FInterrogerServeur; returns when the server names the test
// file's threat; raises otherwise (the failure's result as EResultatAnnulation, another threat as EResultat, no
// detection as Exception).
void TesterDetectionEicar(const TypeParametresSse& parametres);

}  // namespace korvo
