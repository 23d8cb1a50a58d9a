#include "planning/importexport/SupImportExportLogisticien.h"

#include <algorithm>

#include "CommunProduits/ImportExport/ChampsDatesListesFamilles.h"
#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "bases/Utilisateurs/LoginChiffre.h"
#include "bases/Utilisateurs/MotDePasseChiffre.h"
#include "planning/importexport/SupImportExportRecherchesZK.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/ParametresAffichage.h"
#include "planning/requetes/RequetesPersonnel.h"
#include "planning/requetes/RequetesVisuSalle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/schema/TableZK_RelationLogisticienSalle.h"
#include "planning/services/AccesServicesZK.h"

namespace korvo {

using champs::Champ;
using champs::Declarer;
using champs::Liste;

namespace {

// The person's credential of that kind, null when none.
const TypeAuthentifiant* Authentifiant(TBaseXiZK& B, uint32_t APersonne, TypeGenreAuthentifiant AGenre) {
  const TRequetesPersonnel& r = *RequetesZK(B)->Personnel;
  const uint32_t n =
      AGenre == GAut_CAS ? r.AuthentifiantCASDePersonnel(APersonne) : r.ChercherAuthentifiants(APersonne);
  return n ? B.XiAuthentifiant->Contenu(n) : nullptr;
}

std::string LoginPersonne(TBaseXiZK& B, uint32_t APersonne, TypeGenreAuthentifiant AGenre) {
  const TypeAuthentifiant* a = Authentifiant(B, APersonne, AGenre);
  return a ? a->Login.ValeurEnClair() : std::string();
}

}  // namespace

// ---- Export ----

void TExportLogisticien::DeclarerChamps() {
  TExportZK::DeclarerChamps();
  FNumero = Declarer<TChampExportString>(*this, "NUMERO", "NUMERO", false);
  FCivilite = Declarer<TChampExportString>(*this, "CIVILITE", "CIVILITE", false);
  FNom = Declarer<TChampExportString>(*this, "NOM", "NOM", false);
  FPrenom = Declarer<TChampExportString>(*this, "PRENOM", "PRENOM", false);
  FCAS = Declarer<TChampExportString>(*this, "CAS", "ID_CAS", false);
  FEmail = Declarer<TChampExportString>(*this, "EMAIL", "EMAIL", false);
  FFixe = Declarer<TChampExportString>(*this, "FIXE", "FIXE", false);
  FMobile = Declarer<TChampExportString>(*this, "MOBILE", "PORTABLE", false);
  FSalles = Declarer<TChampExportListeSimple>(*this, "Salles", "SALLES", false);
  FIdCnx = Declarer<TChampExportString>(*this, "IdCnx", "IDCNX", false);
}

std::vector<std::string> TExportLogisticien::GetNomRefChampsParNomColonneAffichage(const std::string&) { return {}; }

void TExportLogisticien::InitialiserExport(TCibleExport&) {
  TChampImportExport::SetLocaleMode(1024);
  FCptData = 0;
  FListePersonnes = FXiBase->XiPersonnel->ListeAppariteurs();
  SetNombreTuple(static_cast<int32_t>(FListePersonnes.size()));
}

bool TExportLogisticien::ProchainTupleExport(TCibleExport&, TCorrespondanceExport&) {
  TBaseXiZK& b = *FXiBase;
  ++FCptData;
  if (FCptData > static_cast<int32_t>(FListePersonnes.size())) return false;
  const uint32_t n = FListePersonnes[static_cast<size_t>(FCptData - 1)];
  const TypePersonnel* p = b.XiPersonnel->Contenu(n);
  if (!p) return false;
  for (int32_t i = 0; i < GetNbChamps(); ++i) GetChamp(i)->InitialiserValeur();
  FNumero->SetVal(std::to_string(FCptData));
  FCivilite->SetVal(p->NumeroCivilite ? b.XiCivilite->GetNom(p->NumeroCivilite) : std::string());
  FNom->SetVal(p->Nom);
  FPrenom->SetVal(p->Prenoms);
  FCAS->SetVal(LoginPersonne(b, n, GAut_CAS));
  FIdCnx->SetVal(LoginPersonne(b, n, GAut_Net));
  FEmail->SetVal(p->Email);
  FFixe->SetVal(p->TelephoneFixe);
  FMobile->SetVal(p->TelephonePortable.Numero);
  std::vector<std::string> salles;
  for (uint32_t r : b.XiRelationLogisticienSalle->ListeSallesDeLogisticien(n))
    salles.push_back(RequetesZK(b)->VisuSalle->LibelleSalle(r, {PAI_Nom, PAI_GroupeSalle}, " - "));
  FSalles->SetVal(std::move(salles));
  return true;
}

// ---- Import ----

void TImportLogisticien::DeclarerChamps() {
  TImportZK::DeclarerChamps();
  TBaseXiZK& b = *FXiBase;
  AjouterChamp(TChampImportExport::CreateComposite(
      "IdOuNom", true,
      Liste(Champ(FCAS, "CAS", false, 80),
            TChampImportExport::CreateComposite(
                "NomEtPrenom", false, Liste(Champ(FNom, "NOM", true, 255), Champ(FPrenom, "PRENOM", true, 255))))));
  AjouterChamp(Champ(FCivil, "CIVILITE", false, 25));
  FNewCAS = FIdCnx = FMdp = nullptr;
  if (EstAdministrateur() || FSurImportAutomatique) {
    AjouterChamp(Champ(FNewCAS, "NewCAS", false, 80));
    AjouterChamp(Champ(FIdCnx, "IdCnx", false, 80));
    const uint32_t longueur = b.XiPublicationSurInternet->GetLongueurMotDePasse();
    AjouterChamp(Champ(FMdp, "MDP", false, 50, longueur == 0 ? 8 : static_cast<int32_t>(std::min(longueur, 50u))));
  }
  AjouterChamp(Champ(FEmail, "EMAIL", false, 60));
  AjouterChamp(Champ(FFixe, "FIXE", false, 20));
  AjouterChamp(Champ(FMobile, "MOBILE", false, 20));
  AjouterChamp(Champ(FSalles, "Salles", false, 255));
}

void TImportLogisticien::InitialiserImport(TCorrespondanceImport& ACorresp) {
  TImportZK::InitialiserImport(ACorresp);
  FNbLigneIgnoree = 0;
}

uint32_t TImportLogisticien::TrouverOuCreerPersonne(const TCorrespondanceImport& ACorresp, bool& ACree) {
  TBaseXiZK& b = *FXiBase;
  ACree = false;
  auto renseigne = [&](const TChampImportExport* AChamp) {
    return AChamp && ACorresp.EstAssocie(AChamp) && AChamp->ValeurEstRenseignee();
  };
  const bool avecNom = renseigne(FNom), avecPrenom = renseigne(FPrenom);
  // Only appariteurs: the staff record of a user copy is never taken.
  auto appariteur = [&](uint32_t APersonne) { return b.XiPersonnel->EstDeGenre(APersonne, GP_Appariteur); };
  if (renseigne(FCAS)) {
    const uint32_t n = RequetesZK(b)->Personnel->PersonnelDeLoginCAS(FCAS->Val());
    if (n != 0 && appariteur(n)) {
      const TypePersonnel& p = *b.XiPersonnel->Contenu(n);
      if (!(avecNom && EnMajuscules(FNom->Val()) != EnMajuscules(p.Nom)) &&
          !(avecPrenom && EnMajuscules(FPrenom->Val()) != EnMajuscules(p.Prenoms)))
        return n;
    }
  }
  if (!avecNom || !avecPrenom) return 0;
  TypePersonnel cle;
  cle.Nom = FNom->Val();
  cle.Prenoms = FPrenom->Val();
  std::vector<uint32_t> homonymes;
  for (uint32_t n : b.XiPersonnel->IndexNomPrenoms->NumerosDeCle(cle, 2).Items())
    if (appariteur(n)) homonymes.push_back(n);
  if (homonymes.size() == 1) return homonymes.front();
  uint32_t cree = 0;
  if (!PersonnelCreer(FNom->Val(), FPrenom->Val(), cree)) return 0;
  ACree = true;
  return cree;
}

bool TImportLogisticien::MettreAJour(uint32_t APersonne, const TCorrespondanceImport& ACorresp, bool& AErreurCAS) {
  TBaseXiZK& b = *FXiBase;
  auto renseigne = [&](const TChampImportExport* AChamp) {
    return AChamp && ACorresp.EstAssocie(AChamp) && AChamp->ValeurEstRenseignee();
  };
  const TypePersonnel* lu = b.XiPersonnel->Contenu(APersonne);
  if (!lu) return false;
  const TypePersonnel avant = *lu;
  bool modifie = false;
  if (renseigne(FCivil)) {
    bool creee = false;
    const uint32_t civilite = TrouverOuCreerCivilite(FCivil->Val(), creee);
    if (creee) AjouterCreationEntite("Civilite", false, 1);
    if (civilite != 0 && civilite != avant.NumeroCivilite) modifie = PersonnelModifierCivilite(APersonne, civilite);
  }
  if (EstAdministrateur() || FSurImportAutomatique) {
    // The CAS identifier: one held by another person leaves the person's own as it is; a setting counts only when
    // it reads back.
    const std::string casActuel = LoginPersonne(b, APersonne, GAut_CAS);
    auto affecterCAS = [&](const std::string& AValeur) {
      const uint32_t detenteur = RequetesZK(b)->Personnel->PersonnelDeLoginCAS(AValeur);
      if (detenteur != 0 && detenteur != APersonne) {
        AErreurCAS = true;
        return;
      }
      if (!casActuel.empty()) PersonnelModifierIdentifiantCAS(APersonne, TypeLoginChiffre::De(std::string()));
      PersonnelModifierIdentifiantCAS(APersonne, TypeLoginChiffre::De(AValeur));
      if (LoginPersonne(b, APersonne, GAut_CAS) == AValeur) modifie = true;
    };
    if (renseigne(FNewCAS) && FNewCAS->Val() != casActuel)
      affecterCAS(FNewCAS->Val());
    else if (renseigne(FCAS) && casActuel.empty())
      affecterCAS(FCAS->Val());
    if (renseigne(FIdCnx) && FIdCnx->Val() != LoginPersonne(b, APersonne, GAut_Net)) {
      modifie = true;
      PersonnelModifierIdentifiantConnexion(APersonne, TypeLoginChiffre::De(FIdCnx->Val()));
    }
    // Compared through the stored form; given sealed, as the service checks the length on the clear value.
    if (renseigne(FMdp)) {
      const TypeAuthentifiant* a = Authentifiant(b, APersonne, GAut_Net);
      if (!a || !a->MotDePasse.Verifier(FMdp->Val())) {
        modifie = true;
        TypeMotDePasseChiffre scelle;
        scelle.AffecterScelle(FMdp->Val());
        PersonnelModifierMotDePasse(APersonne, scelle);
      }
    }
  }
  if (renseigne(FEmail) && FEmail->Val() != avant.Email && PersonnelModifierEmail(APersonne, FEmail->Val()))
    modifie = true;
  if (renseigne(FFixe) && FFixe->Val() != avant.TelephoneFixe &&
      PersonnelModifierTelephoneFixe(APersonne, FFixe->Val()))
    modifie = true;
  if (renseigne(FMobile) && FMobile->Val() != avant.TelephonePortable.Numero &&
      PersonnelModifierTelephonePortableNumero(APersonne, FMobile->Val()))
    modifie = true;
  return modifie;
}

void TImportLogisticien::AffecterSalles(uint32_t APersonne) {
  std::vector<uint32_t> salles;
  for (const std::string& valeur : FSalles->Valeurs()) {
    std::string groupe, nom;
    DecomposerSalle(valeur, groupe, nom);
    if (nom.empty()) continue;
    bool cree = false;
    const uint32_t salle = TrouverOuCreerSalle(nom, {}, cree);
    if (salle == 0) continue;
    if (cree) AjouterCreationEntite("Salle", false, 1);
    if (!groupe.empty()) {
      const uint32_t g = TrouverOuCreerGroupeDeSalles(groupe, {}, cree);
      if (cree) AjouterCreationEntite("GroupeSalle", false, 1);
      bool ajoutee = false;
      if (g != 0 && g != salle) AjouterSalleAuGroupe(g, salle, ajoutee);
    }
    salles.push_back(salle);
  }
  if (!salles.empty()) PersonnelAssocierLesSalles(APersonne, salles);
}

bool TImportLogisticien::ValiderLigne(int32_t, TCorrespondanceImport& ACorresp, const TypeHandlerImportExport&) {
  if (EnSimulation()) return true;
  bool cree = false;
  const uint32_t personne = TrouverOuCreerPersonne(ACorresp, cree);
  if (personne == 0) return false;
  if (cree) AjouterCreationEntite("Logisticien", true, 1);
  bool erreurCAS = false;
  if (MettreAJour(personne, ACorresp, erreurCAS) && !cree) AjouterModificationEntite("Logisticien", true, 1);
  if (erreurCAS) {
    if (cree)
      AjouterCreationEntite("ErrIdCAS", false, 1);
    else
      AjouterModificationEntite("ErrIdCAS", false, 1);
  }
  if (ACorresp.EstAssocie(FSalles) && FSalles->ValeurEstRenseignee()) AffecterSalles(personne);
  return true;
}

}  // namespace korvo
