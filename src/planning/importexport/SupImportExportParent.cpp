#include "planning/importexport/SupImportExportParent.h"

#include <cstdio>

#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "Librairies/LibrairiesKorvo/Reglages/PaysEdition.h"
#include "planning/importexport/SupImportExportChampsZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/services/AccesServicesZK.h"

namespace korvo {

using champs::Declarer;

// ---- Parent export ----

void TExportParent::DeclarerChamps() {
  TExportZK::DeclarerChamps();
  auto chaine = [&](const char* ANom, const char* ATitre) {
    return Declarer<TChampExportString>(*this, ANom, ATitre, false);
  };
  FNumero = chaine("NUMERO", "NUMERO");
  FCivilite = chaine("Civilite", "CIVILITE");
  FNom = chaine("Nom", "NOM");
  FPrenom = chaine("Prenom", "PRENOM");
  FProfession = Declarer<TChampExportProfessionZK>(*this, "Profession", "PROFESSION", false);
  FSituation = Declarer<TChampExportSituationZK>(*this, "Situation", "SITUATION", false);
  for (int i = 0; i < 4; ++i)
    FAdresse[i] =
        Declarer<TChampExportString>(*this, "AD" + std::to_string(i + 1), "ADRESSE" + std::to_string(i + 1), false);
  FCodePostal = chaine("CP", "CP");
  FVille = chaine("Ville", "VILLE");
  FProvince = EditionItalienne() ? Declarer<TChampExportProvinceZK>(*this, "Province", "PROVINCE", false) : nullptr;
  FPays = chaine("Pays", "PAYS");
  FEmail = chaine("Email", "EMAIL");
  FFixe = chaine("Fixe", "FIXE");
  FPortable = Declarer<TChampExportPortableZK>(*this, "Portable", "PORTABLE", false);
  FIndPort = Declarer<TChampExportPortableZK>(*this, "IndPort", "PORTINDIC", false);
  FBureau = chaine("Bureau", "TELBUREAU");
  FSMS = Declarer<TChampExportBoolean>(*this, "SMS", "SMS", false);
  FCourrier = Declarer<TChampExportBoolean>(*this, "Courrier", "COURRIER", false);
}

std::vector<std::string> TExportParent::GetNomRefChampsParNomColonneAffichage(const std::string&) { return {}; }

void TExportParent::InitialiserExport(TCibleExport&) {
  TChampImportExport::SetLocaleMode(1024);
  FCptData = 0;
  FListeParents = FXiBase->XiResponsable->IndexIdentite->Numeros().Items();
  SetNombreTuple(static_cast<int32_t>(FListeParents.size()));
}

bool TExportParent::ProchainTupleExport(TCibleExport&, TCorrespondanceExport&) {
  TBaseXiZK& b = *FXiBase;
  ++FCptData;
  // Parents deleted since the list was taken are passed over.
  while (FCptData <= static_cast<int32_t>(FListeParents.size()) &&
         !b.XiResponsable->Contenu(FListeParents[static_cast<size_t>(FCptData - 1)]))
    ++FCptData;
  if (FCptData > static_cast<int32_t>(FListeParents.size())) return false;
  const TypeResponsable& p = *b.XiResponsable->Contenu(FListeParents[static_cast<size_t>(FCptData - 1)]);
  FNumero->SetVal(std::to_string(FCptData));
  const TypeCivilite* civilite = p.NumeroCivilite ? b.XiCivilite->Contenu(p.NumeroCivilite) : nullptr;
  FCivilite->SetVal(civilite ? civilite->Nom : std::string());
  FNom->SetVal(p.Nom);
  FPrenom->SetVal(p.Prenoms);
  FProfession->SetValeur(p.NumeroProfession);
  FSituation->SetValeur(p.NumeroSituation);
  const std::string* adresses[4] = {&p.Adresse.Adresse1, &p.Adresse.Adresse2, &p.Adresse.Adresse3, &p.Adresse.Adresse4};
  for (int i = 0; i < 4; ++i) FAdresse[i]->SetVal(*adresses[i]);
  FCodePostal->SetVal(p.Adresse.CodePostal);
  const TypeLieu* ville = p.Adresse.Ville ? b.XiLieu->Contenu(p.Adresse.Ville) : nullptr;
  FVille->SetVal(ville ? ville->Libelle : std::string());
  if (FProvince) FProvince->SetValeur(p.Adresse.NumeroProvince);
  const TypePays* pays = p.Adresse.NumeroPays ? b.XiPays->Contenu(p.Adresse.NumeroPays) : nullptr;
  FPays->SetVal(pays ? pays->Nom : std::string());
  FEmail->SetVal(p.EMail);
  FFixe->SetVal(p.TelephoneFixe);
  FPortable->SetValeur(p.TelephonePortable.Numero, p.TelephonePortable.Indicatif, false);
  FIndPort->SetValeur(p.TelephonePortable.Numero, p.TelephonePortable.Indicatif, true);
  FBureau->SetVal(p.TelephoneBureau);
  FSMS->SetVal(p.SMSAutorise);
  FCourrier->SetVal(p.DestinataireEnvoiInfo);
  return true;
}

// ---- Parent import ----

void TImportParent::DeclarerChamps() {
  TImportZK::DeclarerChamps();
  for (auto& champ : ChampsImportResponsable(FChamps, "", true)) AjouterChamp(std::move(champ));
}

void TImportParent::InitialiserImport(TCorrespondanceImport& ACorresp) {
  TImportZK::InitialiserImport(ACorresp);
  FNbLigneIgnoree = 0;
}

bool TImportParent::ValiderLigne(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                                 const TypeHandlerImportExport& AHandlerErreur) {
  if (EnSimulation()) return true;
  auto refuser = [&](TypeCodeValidationImportExport ACode) {
    SetCodeErreur(ACode);
    if (AHandlerErreur) AHandlerErreur(CodeErreur(), this, nullptr, ANumeroLigne, {});
    return false;
  };
  TBaseXiZK& b = *FXiBase;
  // The one parent of that name and first names; none or several namesakes: a new one.
  TypeResponsable cle;
  cle.Nom = FChamps.Nom->Val();
  cle.Prenoms = FChamps.Prenom->Val();
  const std::vector<uint32_t> homonymes = b.XiResponsable->IndexIdentite->NumerosDeCle(cle, 2).Items();
  uint32_t parent = homonymes.size() == 1 ? homonymes.front() : 0;
  const bool cree = parent == 0;
  if (cree) {
    parent = ResponsableCreer(cle);
    if (parent == 0) return refuser(CVIE_ParentIntrouvable);
    AjouterCreationEntite("Responsable", true, 1);
  }
  bool modifie = false;
  if (!MettreAJourResponsable(*this, parent, FChamps, ACorresp, modifie)) return refuser(CVIE_ParentNonModifie);
  if (modifie && !cree) AjouterModificationEntite("Responsable", true, 1);
  return true;
}

}  // namespace korvo
