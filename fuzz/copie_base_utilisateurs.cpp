// What a copy of the user base reads from its controller, from arbitrary bytes. The first byte picks the case:
// 0 the copy command's body (an ORDRE request read as the order, then its bytes replace the contents of a copy that
// already holds a base), 1 the answer to the profile request, 2 the answer to a connection identifier's request
// (then its suite is looked for), 3 that request as the controller reads it. Read errors are expected; crashes
// and leaks are not.
//
// Seeds: KORVO_GRAINES=<folder> fuzz_copie_base_utilisateurs -runs=0 writes one well-formed input per case there.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/ReseauKorvo/OrdresControleur.h"
#include "bases/Bases.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/InstanciateurBaseUTI.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/FormatsReseau.h"

namespace {

using namespace korvo;

TRef<TGestionBaseUtilisateurs> NouvelleCopie() {
  return TRef<TGestionBaseUtilisateurs>(CreerRef<TGestionBaseUtilisateurs>(
      TRef<IInstanciateurBase>(CreerRef<TInstanciateurBaseUTIZKClient>(kGenreBaseUTICopie))));
}

// The bytes of a whole user base, as the controller sends them.
const std::vector<uint8_t>& BaseInitiale() {
  static const std::vector<uint8_t> octets = [] {
    TRef<TGestionBaseUtilisateurs> base = NouvelleCopie();
    base->GetNetBaseUtilisateurs()->CreerArticlesInitiaux(true);
    TRef<IResultat> erreurs;
    return base->GetNetBaseUtilisateurs()->EcrireDansOctets(erreurs);
  }();
  return octets;
}

template <class F>
std::vector<uint8_t> Ecrire(F ecriture) {
  TMemoryStream flux;
  TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
  ecriture(f);
  return flux.Bytes();
}

template <class F>
void Lire(std::span<const uint8_t> octets, F lecture) {
  TMemoryStream flux;
  if (!octets.empty()) flux.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  flux.SetPosition(0);
  TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
  try {
    lecture(f);
  } catch (const std::exception&) {
  }
}

void EcrireGraines(const std::filesystem::path& dossier) {
  std::filesystem::create_directories(dossier);
  const auto graine = [&](const char* nom, uint8_t choix, const std::vector<uint8_t>& corps) {
    std::ofstream f(dossier / nom, std::ios::binary);
    f.put(static_cast<char>(choix));
    f.write(reinterpret_cast<const char*>(corps.data()), static_cast<std::streamsize>(corps.size()));
  };
  graine("copie", 0, Ecrire([](TBinaryFormatter& f) {
           TProprio<TCommandeCopieBaseUtilisateurs> copie(Creer<TCommandeCopieBaseUtilisateurs>());
           copie->Octets = BaseInitiale();
           copie->SerialiserRequete(&f, TFSModeRequete::Format());
         }));
  graine("profils", 1, Ecrire([](TBinaryFormatter& f) {
           TProprio<TRequeteInfosProfils> profils(Creer<TRequeteInfosProfils>());
           profils->ListePubliee = TGUID::Nouveau();
           profils->Serveurs = {{1, "{4567E86A-6527-4E0A-B4E5-3171554AB63C}", "MonoServeur", "Lycée", 1},
                                {2, "", "Autre", "", 0}};
           profils->SerialiserReponse(&f, TFSModeReponse::Format());
         }));
  const auto jeton = [] {
    TProprio<TRequeteJetonConnexion> jeton(Creer<TRequeteJetonConnexion>());
    jeton->Numero = 7;
    jeton->IdentLocal = 3;
    jeton->Adresse = "127.0.0.1:50000";
    jeton->Genre = GJ_Consult;
    jeton->Resultat = LoginOk;
    jeton->IdentControleur = 0x80000001u;
    return jeton;
  };
  graine("jeton_reponse", 2,
         Ecrire([&](TBinaryFormatter& f) { jeton()->SerialiserReponse(&f, TFSModeReponse::Format()); }));
  graine("jeton_requete", 3,
         Ecrire([&](TBinaryFormatter& f) { jeton()->SerialiserRequete(&f, TFSModeRequete::Format()); }));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitialiserFondation();
  InitialiserBases();
  InitialiserOrdresControleur();
  if (const char* dossier = std::getenv("KORVO_GRAINES")) EcrireGraines(dossier);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  if (taille < 1) return 0;
  const std::span<const uint8_t> corps(donnees + 1, taille - 1);
  switch (donnees[0] % 4) {
    case 0: {
      TProprio<TCommandeCopieBaseUtilisateurs> copie(Creer<TCommandeCopieBaseUtilisateurs>());
      bool lu = false;
      Lire(corps, [&](TBinaryFormatter& f) {
        copie->DeserialiserRequete(&f, TFSModeRequete::Format());
        lu = true;
      });
      if (!lu) return 0;
      // A copy that holds a base gets its contents replaced, as a data server's does at each login.
      static TRef<TGestionBaseUtilisateurs> gestion = [] {
        TRef<TGestionBaseUtilisateurs> g = NouvelleCopie();
        (void)g->RemplacerContenuDepuisOctets(BaseInitiale());
        return g;
      }();
      try {
        if (TRef<IResultat> erreurs = gestion->RemplacerContenuDepuisOctets(copie->Octets)) erreurs->GetTexte();
      } catch (const Exception&) {
      }
      break;
    }
    case 1: {
      TProprio<TRequeteInfosProfils> profils(Creer<TRequeteInfosProfils>());
      Lire(corps, [&](TBinaryFormatter& f) { profils->DeserialiserReponse(&f, TFSModeReponse::Format()); });
      break;
    }
    case 2: {
      TProprio<TRequeteJetonConnexion> jeton(Creer<TRequeteJetonConnexion>());
      Lire(corps, [&](TBinaryFormatter& f) {
        jeton->DeserialiserReponse(&f, TFSModeReponse::Format());
        jeton->ApresReponse();
      });
      break;
    }
    default: {
      TProprio<TRequeteJetonConnexion> jeton(Creer<TRequeteJetonConnexion>());
      Lire(corps, [&](TBinaryFormatter& f) { jeton->DeserialiserRequete(&f, TFSModeRequete::Format()); });
      break;
    }
  }
  return 0;
}
