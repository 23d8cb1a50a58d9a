#include "ServeurGraphique/ImportUtilisateurs/SupImportUtilisateurs.h"

#include <memory>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/Utilisateurs/BaseXiUTI.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"

namespace korvo {

void TImportUtilisateurs::DeclarerChamps() {
  auto idCAS = std::make_unique<TChampImportString>("CAS", false);
  auto login = std::make_unique<TChampImportString>("Login", true);
  auto nom = std::make_unique<TChampImportString>("Nom", true);
  FIdCAS = idCAS.get();
  FLogin = login.get();
  FNom = nom.get();
  std::vector<std::unique_ptr<TChampImportExport>> idEtNom;
  idEtNom.push_back(std::move(login));
  idEtNom.push_back(std::move(nom));
  std::vector<std::unique_ptr<TChampImportExport>> casOuNom;
  casOuNom.push_back(std::move(idCAS));
  casOuNom.push_back(TChampImportExport::CreateComposite("IDetNOM", false, std::move(idEtNom)));
  AjouterChamp(TChampImportExport::CreateComposite("CASouNOM", true, std::move(casOuNom)));

  const auto ajouter = [this](auto champ) {
    auto* brut = champ.get();
    AjouterChamp(std::move(champ));
    return brut;
  };
  FIdentLDAP = ajouter(std::make_unique<TChampImportString>("IDLDAP", false));
  FCiv = ajouter(std::make_unique<TChampImportString>("Civ", false));
  FPreNom = ajouter(std::make_unique<TChampImportString>("Prenom", false));
  FNewCAS = ajouter(std::make_unique<TChampImportString>("NewCAS", false));
  FPwd = ajouter(std::make_unique<TChampImportString>("Pwd", false));
  FEmail = ajouter(std::make_unique<TChampImportString>("Mail", false));
  FFixe = ajouter(std::make_unique<TChampImportTelephone>("Fixe", false));
  FPort = ajouter(std::make_unique<TChampImportTelephone>("Port", false));
}

void TImportUtilisateurs::InitialiserImport(TCorrespondanceImport& ACorresp) {
  TImportAvecRapport::InitialiserImport(ACorresp);
  InitialiserTexteRapport({
      {EntiteUtilisateurs, &SupImportUtilisateurs_RS_UnUtilisateurAjoute, &SupImportUtilisateurs_RS_UtilisateursAjoutes,
       &SupImportUtilisateurs_RS_UnUtilisateurModifie, &SupImportUtilisateurs_RS_UtilisateursModifies},
      {EntiteIdCAS, &SupImportUtilisateurs_RS_UneErreurCreationCAS, &SupImportUtilisateurs_RS_ErreursCreationCAS,
       &SupImportUtilisateurs_RS_UneErreurModificationCAS, &SupImportUtilisateurs_RS_ErreursModificationCAS},
      {EntiteHomonymes, nullptr, nullptr, &SupImportUtilisateurs_RS_UnHomonyme, &SupImportUtilisateurs_RS_Homonymes},
  });
}

TBaseXiUTI* TImportUtilisateurs::Base() const { return FBase ? FBase : GetBaseXiUTI(); }

bool TImportUtilisateurs::Renseigne(const TCorrespondanceImport& ACorresp, const TChampImportString* AChamp) const {
  return AChamp && ACorresp.ConcerneChamp(AChamp) && AChamp->ValeurEstRenseignee();
}

bool TImportUtilisateurs::ValiderTuple(int32_t /*ANumeroLigne*/, TCorrespondanceImport& ACorresp,
                                       const TypeHandlerImportExport& /*AHandlerErreur*/) {
  if (FEnSimulation) return true;
  const bool parNomEtLogin = Renseigne(ACorresp, FNom) && Renseigne(ACorresp, FLogin);
  if (!parNomEtLogin && !Renseigne(ACorresp, FIdCAS)) return false;
  bool cree = false, parNomSeul = false;
  const uint32_t utilisateur = TrouverOuCreer(ACorresp, cree, parNomSeul);
  if (utilisateur == 0) return false;
  if (cree) AjouterCreationEntite(EntiteUtilisateurs, true, 1);
  bool modifie = false, casRefuse = false;
  MettreAJour(ACorresp, utilisateur, parNomSeul, modifie, casRefuse);
  if (modifie && !cree) AjouterModificationEntite(EntiteUtilisateurs, true, 1);
  if (casRefuse) {
    if (cree)
      AjouterCreationEntite(EntiteIdCAS, false, 1);
    else
      AjouterModificationEntite(EntiteIdCAS, false, 1);
  }
  if (parNomSeul) AjouterModificationEntite(EntiteHomonymes, false, 1);
  return true;
}

uint32_t TImportUtilisateurs::TrouverOuCreer(TCorrespondanceImport& ACorresp, bool& ACree, bool& AParNomSeul) {
  ACree = false;
  AParNomSeul = false;
  TBaseXiUTI* base = Base();
  if (!base) return 0;
  TXiUtilisateur* table = base->Utilisateurs();
  const std::string nom = Renseigne(ACorresp, FNom) ? FNom->Val() : std::string();
  const std::string login = Renseigne(ACorresp, FLogin) ? FLogin->Val() : std::string();
  const bool avecPrenom = Renseigne(ACorresp, FPreNom);
  uint32_t trouve = 0;
  if (Renseigne(ACorresp, FIdCAS)) {
    const std::vector<uint32_t> numeros = table->NumerosDIdentifiantCAS(FIdCAS->Val());
    if (!numeros.empty()) {
      trouve = numeros.front();
      if (!nom.empty()) {
        const TypeUtilisateur* u = table->Contenu(trouve);
        if (!u || EnMajuscules(u->Nom) != EnMajuscules(nom) ||
            (avecPrenom && EnMajuscules(u->Prenom) != EnMajuscules(FPreNom->Val())))
          trouve = 0;
      }
    }
  }
  if (trouve == 0 && !nom.empty()) {
    trouve = avecPrenom ? table->NumeroDeNomPrenom(nom, FPreNom->Val()) : table->NumeroDeNomPrenom(nom, {}, true);
    // Nothing but the name designates this user unless the row's login is his.
    if (trouve != 0) AParNomSeul = login.empty() || table->NumeroDeLogin(TypeLoginChiffre::De(login)) != trouve;
  }
  if (trouve == 0 && !login.empty()) trouve = table->NumeroDeLogin(TypeLoginChiffre::De(login, kModeLogin));
  if (trouve == 0 && !nom.empty() && !login.empty()) {
    TRef<IServiceUtilisateur> service = GetServiceUtilisateur(base);
    if (!service) return 0;
    service->Creer("", nom, avecPrenom ? FPreNom->Val() : std::string(), TypeLoginChiffre::De(login, kModeLogin),
                   GU_Standard, trouve);
    ACree = trouve != 0;
    if (ACree) {
      try {
        service->ModifierAdminPotentiel(trouve, false);
      } catch (const std::exception& e) {
        IgnorerException(e, "le nouvel utilisateur garde son statut d'administrateur potentiel");
      }
    }
  }
  return trouve;
}

void TImportUtilisateurs::MettreAJour(TCorrespondanceImport& ACorresp, uint32_t AUtilisateur, bool AParNomSeul,
                                      bool& AModifie, bool& ACASRefuse) {
  AModifie = false;
  ACASRefuse = false;
  TBaseXiUTI* base = Base();
  TRef<IServiceUtilisateur> service = GetServiceUtilisateur(base);
  const TypeUtilisateur* stocke = base->Utilisateurs()->Contenu(AUtilisateur);
  if (!service || !stocke) return;
  const TypeUtilisateur u = *stocke;
  TXiUtilisateur* table = base->Utilisateurs();
  if (Renseigne(ACorresp, FCiv) && FCiv->Val() != u.Civilite) {
    AModifie = true;
    service->ModifierCivilite(AUtilisateur, FCiv->Val());
  }
  if (Renseigne(ACorresp, FPreNom) && FPreNom->Val() != u.Prenom) {
    AModifie = true;
    service->ModifierPrenom(AUtilisateur, FPreNom->Val());
  }
  if (!AParNomSeul) {
    try {
      const auto tenuParUnAutre = [&](const std::string& cas) { return !table->NumerosDIdentifiantCAS(cas).empty(); };
      if (Renseigne(ACorresp, FNewCAS) && FNewCAS->Val() != u.IdentifiantCAS) {
        if (tenuParUnAutre(FNewCAS->Val())) {
          ACASRefuse = true;
        } else {
          if (!u.IdentifiantCAS.empty()) service->ModifierIdentifiantCAS(AUtilisateur, "");
          service->ModifierIdentifiantCAS(AUtilisateur, FNewCAS->Val());
          AModifie = true;
        }
      } else if (Renseigne(ACorresp, FIdCAS) && u.IdentifiantCAS.empty()) {
        if (tenuParUnAutre(FIdCAS->Val())) {
          ACASRefuse = true;
        } else {
          service->ModifierIdentifiantCAS(AUtilisateur, FIdCAS->Val());
          AModifie = true;
        }
      }
    } catch (const std::exception& e) {
      IgnorerException(e, "identifiant CAS refusé, compté au rapport");
      ACASRefuse = true;
    }
  }
  if (Renseigne(ACorresp, FIdentLDAP) && FIdentLDAP->Val() != u.IdentifiantLDAP) {
    AModifie = true;
    service->ModifierIdentifiantLDAP(AUtilisateur, FIdentLDAP->Val());
  }
  // Passwords are kept as verifiers: the row's password is checked against the stored one.
  if (!AParNomSeul && Renseigne(ACorresp, FPwd) && !u.MotDePasse.Verifier(FPwd->Val())) {
    AModifie = true;
    TypeMotDePasseChiffre mdp;
    mdp.Affecter(FPwd->Val());
    service->ModifierMotDePasse(AUtilisateur, mdp);
  }
  if (Renseigne(ACorresp, FEmail) && FEmail->Val() != u.Email) {
    AModifie = true;
    service->ModifierEmail(AUtilisateur, FEmail->Val());
  }
  if (Renseigne(ACorresp, FFixe) && FFixe->Val() != u.NumTelephoneFixe) {
    AModifie = true;
    service->ModifierTelephoneFixe(AUtilisateur, FFixe->Val());
  }
  if (Renseigne(ACorresp, FPort) && FPort->Val() != u.NumTelephonePortable) {
    AModifie = true;
    service->ModifierTelephonePortable(AUtilisateur, FPort->Val());
  }
}

}  // namespace korvo
