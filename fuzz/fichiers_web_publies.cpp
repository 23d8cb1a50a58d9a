// Fuzz target of the declared-file and translation handlers: the input is a request path, then after a line feed
// an If-None-Match value and after another an If-Modified-Since value, sent to the console's built-in files. Any
// answer but 200, 304 and 404, a 200 for a name that is not a declared entry, or a translation served under another
// checksum than the current one is a failure.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/TypeVersion.h"
#include "http/DeclarationFichiersHttp.h"
#include "http/EchangeConnexionHttp.h"
#include "http/TraitementRequeteFichier.h"
#include "http/ZKGestionnaireTraductionAdminServeur.h"

namespace {

struct TContexte {
  korvo::TDeclarationFichiersHttp Declaration{"AdministrationServeur\\declaration\\main.xml", "AdministrationServeur",
                                              ""};
  korvo::TRef<korvo::IInformationApplication> Application{
      korvo::CreerRef<korvo::TInformationApplication>(korvo::TypeVersion::Create({1, 0, 0, 0}, "ZEKORA"), "Korvo")};
  korvo::TZKGestionnaireTraductionAdminServeur Traductions{&Declaration, Application.get()};
  korvo::TTraitementRequeteFichierHttpPublie Publie{&Declaration};
  korvo::TTraitementRequeteFichierTraduction Traduction{&Traductions};
  korvo::TFiltreRequeteFichierTraduction Filtre;
};

TContexte& Contexte() {
  static TContexte contexte;
  return contexte;
}

std::string Ligne(std::string_view& reste) {
  const size_t fin = reste.find('\n');
  std::string ligne(reste.substr(0, fin));
  reste = fin == std::string_view::npos ? std::string_view() : reste.substr(fin + 1);
  return ligne;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  std::string_view reste(reinterpret_cast<const char*>(donnees), taille);
  const std::string chemin = Ligne(reste);
  const std::string etiquette = Ligne(reste);
  const std::string date = Ligne(reste);
  for (char c : chemin + etiquette + date)
    if (c == '\r' || c == ' ' || c == '\0') return 0;
  const std::string brut = "GET /" + chemin + " HTTP/1.1\r\nHost: h\r\nIf-None-Match: " + etiquette +
                           "\r\nIf-Modified-Since: " + date + "\r\n\r\n";
  auto echange = korvo::CreerProprio<korvo::TEchangeConnexionHttp>();
  if (echange->LireRequete(reinterpret_cast<const uint8_t*>(brut.data()), brut.size(), 1 << 16) !=
      korvo::TypeResultatLectureRequete::Complete)
    return 0;
  echange->DecoderRequete(false);
  echange->SetStatut(200);
  TContexte& c = Contexte();
  const std::string url = echange->GetUrl();
  const bool traduction = c.Filtre.EstConcernePar(url);
  if (traduction)
    c.Traduction.VerifierEtComposerReponse(echange.get());
  else
    c.Publie.VerifierEtComposerReponse(echange.get());
  const int32_t statut = echange->GetStatut();
  if (statut != 200 && statut != 304 && statut != 404) __builtin_trap();
  if (statut != 200) return 0;
  std::string nom, crc;
  uint8_t espace = 0;
  if (!korvo::TTraitementRequeteFichierHttp::DecoderUrl(url, nom, espace, crc)) __builtin_trap();
  if (traduction) {
    if (crc != c.Traductions.GetCRC32(espace) || echange->GetTexteReponse() != c.Traductions.GetPage(espace))
      __builtin_trap();
  } else {
    korvo::TInfosPublicationFichierEspaces* entree = nullptr;
    if (!c.Declaration.GetFichier(nom, entree) || !korvo::TDeclarationFichiersInternet::EstPublie(*entree) ||
        !echange->GetFluxContenu())
      __builtin_trap();
  }
  return 0;
}
