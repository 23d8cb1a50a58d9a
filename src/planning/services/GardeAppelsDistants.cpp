#include "planning/services/GardeAppelsDistants.h"

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/I_GestionUtilisateurConnecte.h"
#include "bases/I_Serveur.h"
#include "planning/services/ResultatBase.h"

namespace korvo {

KORVO_RS(GardeAppelsDistants, AppelRefuse, "Appel distant refusé : connexion %0:d (genre de programme %1:d)");

namespace {
constexpr const char* kCategorieSecurite = "Sécurité";
}  // namespace

TRef<TGardeAppelsDistants> TGardeAppelsDistants::DeGenreProcess(TypeGenreProcess AGenre, TLecteurConnexion ALecteur) {
  TRef<TGardeAppelsDistants> garde(CreerRef<TGardeAppelsDistants>(TRef<ISourceUtilisateurs>()));
  garde->FGenreProcess = AGenre;
  garde->FLecteur = std::move(ALecteur);
  return garde;
}

void TGardeAppelsDistants::VerifierGenreProcess() const {
  TRef<IGestionUtilisateurConnecte> gestion = GetGestionUtilisateurConnecte();
  const int32_t connexion = gestion ? gestion->GetIdentConnexion() : 0;
  TypeClientIP client;
  bool connu = false;
  if (connexion > 0) {
    if (FLecteur) {
      connu = FLecteur(static_cast<uint32_t>(connexion), client);
    } else if (TRef<IServeur> serveur = GetInterfaceServeur()) {
      connu = serveur->LireClient(static_cast<uint32_t>(connexion), client);
    }
  }
  if (connu && client.GenreClient == *FGenreProcess && client.Statut != NonAutorise) return;
  JournaliserEchec(kCategorieSecurite,
                   Format(GardeAppelsDistants_RS_AppelRefuse,
                          {connexion, static_cast<int32_t>(connu ? client.GenreClient : GP_Inconnu)}),
                   client.Host, TGraviteEchec::Avertissement);
  TRef<IResultat>(CreerRef<TResultatBaseDroitsInsuffisants>())->Declencher();
}

void TGardeAppelsDistants::Verifier(const uint32_t* ANumeroNomme) const {
  if (FGenreProcess) {
    VerifierGenreProcess();
    return;
  }
  TRef<IGestionUtilisateurConnecte> gestion = GetGestionUtilisateurConnecte();
  const uint32_t numero = gestion ? gestion->GetNumeroUtilisateur() : 0;
  if (numero != 0) {
    if (FSource && FSource->EstAdministrateur(numero)) return;
    if (FSource && FModificationSuffit && FSource->StatutAutorise(numero) == AutoriseModif) return;
    if (ANumeroNomme && *ANumeroNomme == numero) return;
  }
  TRef<IResultat>(CreerRef<TResultatBaseDroitsInsuffisants>())->Declencher();
}

}  // namespace korvo
