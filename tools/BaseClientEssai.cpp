#include "BaseClientEssai.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/ReseauKorvo/KvClientServeur.h"
#include "Librairies/ReseauKorvo/TransfertFlux.h"
#include "bases/NotificationsReseau.h"
#include "http/clientweb/ClientWeb.h"
#include "planning/entites/ProxiesServicesLocauxZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/stockage/NetBaseZK.h"
#include "platform/BoucleEvenements.h"
#include "platform/RemplacementFichier.h"
#include "serialisation/Resultat.h"
#include "serveur/ServiceEssaiServeur.h"

namespace korvo {

struct TCopieBaseClientEssai::TEtat {
  TKvClientServeur* Client = nullptr;
  std::unique_ptr<TBaseXiZK> Xi;
  TProprio<TNetBaseZK> Net;
  // Gone before the base (declared after it).
  std::unique_ptr<TProxiesServicesLocauxZK> Services;
  TRef<TSuiviDiffusions> Suivi;
  std::string Salles, Diffusions;
  // The served base's file name, as the download gave it.
  std::string Nom;
  bool Chargee = false, Recharger = false;
};

TCopieBaseClientEssai::TCopieBaseClientEssai(std::filesystem::path fichier, int pauseMs, bool services)
    : FFichier(std::move(fichier)), FPauseMs(pauseMs), FServices(services), FEtat(std::make_unique<TEtat>()) {}

TCopieBaseClientEssai::~TCopieBaseClientEssai() {
  if (FEtat->Client) FEtat->Client->GetCanalOrdres().SetContexteSerialisation(nullptr);
  if (FEtat->Suivi) FEtat->Suivi->Detacher();
  FEtat->Services.reset();
  if (FEtat->Net) FEtat->Net->Fermer();
}

bool TCopieBaseClientEssai::Charger(IInterlocuteur* serveur, TKvClientServeur& client) {
  try {
    std::vector<uint8_t> copie;
    std::error_code e;
    if (!FFichier.empty() && std::filesystem::is_regular_file(FFichier, e)) {
      std::ifstream f(FFichier, std::ios::binary);
      copie.assign(std::istreambuf_iterator<char>(f), {});
    }
    // From now on the broadcasts are kept, to be replayed on the copy once it is read.
    FEtat->Client = &client;
    FEtat->Suivi = TRef<TSuiviDiffusions>(CreerRef<TSuiviDiffusions>());
    client.GetCanalOrdres().SetContexteSerialisation(FEtat->Suivi.get());
    int64_t transferes = 0;
    std::optional<uint64_t> derniere;
    std::string nom;
    bool pause = FPauseMs > 0;
    const auto progression = [&](int64_t, int64_t total) {
      transferes = total;
      if (!pause) return;
      pause = false;
      auto& boucle = plateforme::TBoucleEvenements::Principale();
      const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(FPauseMs);
      const auto tic = boucle.ProgrammerMinuterie(std::chrono::milliseconds(20), [] {});
      while (std::chrono::steady_clock::now() < fin) boucle.AttendreUnMessage();
      boucle.AnnulerMinuterie(tic);
    };
    const std::vector<uint8_t> image = TelechargerBase(serveur, copie, {}, nom, progression, &derniere);
    std::string erreur;
    if (!FFichier.empty() &&
        !plateforme::RemplacerFichierAtomique(
            FFichier, std::string_view(reinterpret_cast<const char*>(image.data()), image.size()), &erreur, 0600))
      throw Exception("copie non écrite : " + erreur);
    FEtat->Xi = TBaseXiZK::Construire("Copie", TRef<IGestionUtilisateurConnecte>());
    FEtat->Net = CreerProprio<TNetBaseZK>(FEtat->Xi.get());
    if (TRef<IResultat> erreurs = FEtat->Net->LireBaseDepuisOctets(image); erreurs && erreurs->EstErreur())
      throw EResultat(erreurs);
    if (FServices) {
      FEtat->Services = Creer<TProxiesServicesLocauxZK>(FEtat->Xi.get(), FEtat->Net.get());
      // The tests service of the served base, for its article parameters.
      TFabriqueServiceClientWeb().CreerServiceTests(FEtat->Services.get(), FEtat->Net.get(), *FEtat->Xi);
    }
    FEtat->Chargee = true;
    FEtat->Nom = nom;
    std::printf("BASE chargée \"%s\" image=%zu flux=%lld diffusion=%s\n", nom.c_str(), image.size(),
                static_cast<long long>(transferes), derniere ? std::to_string(*derniere).c_str() : "inconnue");
    // The broadcasts kept are replayed, then each as it comes.
    FEtat->Suivi->Attacher(FEtat->Net.get(), derniere);
  } catch (const std::exception& ex) {
    std::printf("BASE en échec : %s\n", ex.what());
    std::fflush(stdout);
    return false;
  }
  Suivre();
  return true;
}

void TCopieBaseClientEssai::Suivre() {
  if (!FEtat->Chargee) return;
  std::vector<std::string> noms;
  for (uint32_t n : FEtat->Xi->XiRessource->Numeros())
    if (FEtat->Xi->XiRessource->Contenu(n)->Genre == Salle) noms.push_back(FEtat->Xi->XiRessource->Contenu(n)->Nom);
  std::sort(noms.begin(), noms.end());
  std::string texte = "SALLES " + std::to_string(noms.size()) + " :";
  for (size_t i = 0; i < noms.size(); ++i) texte += (i ? " | " : " ") + noms[i];
  if (texte != FEtat->Salles) {
    FEtat->Salles = texte;
    std::printf("%s\n", texte.c_str());
  }
  const TSuiviDiffusions& suivi = *FEtat->Suivi;
  const std::string diffusions = "DIFFUSIONS derniere=" + std::to_string(suivi.Derniere()) +
                                 " rejouees=" + std::to_string(suivi.Rejouees()) +
                                 " ignorees=" + std::to_string(suivi.Ignorees());
  if (diffusions != FEtat->Diffusions) {
    FEtat->Diffusions = diffusions;
    std::printf("%s\n", diffusions.c_str());
  }
  if (suivi.ARecharger() && !FEtat->Recharger) {
    FEtat->Recharger = true;
    std::printf("DIFFUSIONS manquées : copie à recharger\n");
  }
  std::fflush(stdout);
}

TBaseXiZK* TCopieBaseClientEssai::Base() const { return FEtat->Chargee ? FEtat->Xi.get() : nullptr; }

TNetBase* TCopieBaseClientEssai::NetBase() const { return FEtat->Chargee ? FEtat->Net.get() : nullptr; }

const std::string& TCopieBaseClientEssai::NomBase() const { return FEtat->Nom; }

uint64_t TCopieBaseClientEssai::Empreinte() const {
  if (!FEtat->Chargee) throw Exception("copie non chargée");
  return EmpreinteBaseServie(*FEtat->Net, *FEtat->Xi);
}

IContexteSerialisation* TCopieBaseClientEssai::Contexte() const {
  return FEtat->Chargee ? static_cast<IContexteSerialisation*>(FEtat->Net.get()) : nullptr;
}

}  // namespace korvo
