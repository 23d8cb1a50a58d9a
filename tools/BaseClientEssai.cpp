#include "BaseClientEssai.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/ReseauKorvo/KvClientServeur.h"
#include "Librairies/ReseauKorvo/TransfertFlux.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/stockage/NetBaseZK.h"
#include "platform/RemplacementFichier.h"
#include "serialisation/Resultat.h"

namespace korvo {

struct TCopieBaseClientEssai::TEtat {
  TKvClientServeur* Client = nullptr;
  std::unique_ptr<TBaseXiZK> Xi;
  TProprio<TNetBaseZK> Net;
  std::string Salles;
  bool Chargee = false;
};

TCopieBaseClientEssai::TCopieBaseClientEssai(std::filesystem::path fichier)
    : FFichier(std::move(fichier)), FEtat(std::make_unique<TEtat>()) {}

TCopieBaseClientEssai::~TCopieBaseClientEssai() {
  if (FEtat->Client) FEtat->Client->GetCanalOrdres().SetContexteSerialisation(nullptr);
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
    int64_t transferes = 0;
    std::string nom;
    const std::vector<uint8_t> image =
        TelechargerBase(serveur, copie, {}, nom, [&](int64_t, int64_t total) { transferes = total; });
    std::string erreur;
    if (!FFichier.empty() &&
        !plateforme::RemplacerFichierAtomique(
            FFichier, std::string_view(reinterpret_cast<const char*>(image.data()), image.size()), &erreur, 0600))
      throw Exception("copie non écrite : " + erreur);
    FEtat->Xi = TBaseXiZK::Construire("Copie", TRef<IGestionUtilisateurConnecte>());
    FEtat->Net = CreerProprio<TNetBaseZK>(FEtat->Xi.get());
    if (TRef<IResultat> erreurs = FEtat->Net->LireBaseDepuisOctets(image); erreurs && erreurs->EstErreur())
      throw EResultat(erreurs);
    // From now on the broadcasts' commands are read against the copy and replayed on it.
    FEtat->Client = &client;
    client.GetCanalOrdres().SetContexteSerialisation(FEtat->Net.get());
    FEtat->Chargee = true;
    std::printf("BASE chargée \"%s\" image=%zu flux=%lld\n", nom.c_str(), image.size(),
                static_cast<long long>(transferes));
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
  if (texte == FEtat->Salles) return;
  FEtat->Salles = texte;
  std::printf("%s\n", texte.c_str());
  std::fflush(stdout);
}

TBaseXiZK* TCopieBaseClientEssai::Base() const { return FEtat->Chargee ? FEtat->Xi.get() : nullptr; }

IContexteSerialisation* TCopieBaseClientEssai::Contexte() const {
  return FEtat->Chargee ? static_cast<IContexteSerialisation*>(FEtat->Net.get()) : nullptr;
}

}  // namespace korvo
