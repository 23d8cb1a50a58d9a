#include "ServeurGraphique/ImportUtilisateurs/ImportSimulationLDAP.h"

#include <set>

#include "Librairies/LibrairiesKorvo/Cryptographie/ChiffrementKorvo.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"

namespace korvo {

namespace {

constexpr const char* CleRequetes = "REQUETES";

const TProprietes* SousArbre(const TProprietes& AProprietes, const std::string& ANom) {
  try {
    return AProprietes.Get(ANom, static_cast<TProprietes*>(nullptr));
  } catch (const EExceptionPropriete&) {
    return nullptr;
  }
}

TProprietes& AssurerRequetes(TProprietes& AProprietes) {
  if (const TProprietes* requetes = SousArbre(AProprietes, CleRequetes)) return *const_cast<TProprietes*>(requetes);
  AProprietes.Supprimer(CleRequetes, false);
  AProprietes.Affecter(CleRequetes, TypeValeurProp(std::make_unique<TProprietes>()));
  return *AProprietes.Get(CleRequetes, static_cast<TProprietes*>(nullptr));
}

std::string CleObjet(const std::string& ATable, int32_t N) { return "OBJET_" + ATable + "_" + std::to_string(N); }

}  // namespace

TViewImportSimulationLDAP::TViewImportSimulationLDAP() : TViewImportSimulation(TypeSourceImport::tsiLDAP) {
  FViewSource = std::make_unique<TViewSourceImportLDAP>();
  SetOptionsFormat(std::make_unique<TOptionsFormatImportExport>());
}

void TViewImportSimulationLDAP::LireOptions(const TProprietes& AProprietes) {
  TViewImportSimulation::LireOptions(AProprietes);
  if (FormatImport() != TypeSourceImport::tsiLDAP) return;
  TViewSourceImportLDAP* vue = ViewSourceLDAP();
  const int32_t version = AProprietes.Get("VERSION", int32_t{1});
  vue->FURLServeur = AProprietes.Get("URL", std::string());
  vue->FRacine = AProprietes.Get("RACINE", std::string());
  const std::string login = AProprietes.Get("LOGIN", std::string());
  vue->FLogin = TypeLoginChiffre();
  if (version <= 1 || !vue->FLogin.DepuisChaine(login)) vue->FLogin.Affecter(login);
  vue->FLogin.SetModeComparaison(0);
  vue->FMemoPwd = AProprietes.Get("MEMORISERMDP", false);
  vue->FAnonyme = AProprietes.Get("ANONYME", true);
  vue->FPwd.Vider();
  if (vue->FMemoPwd && AProprietes.ProprieteExiste("PWD")) {
    std::string clair;
    if (version <= 1) {
      const std::vector<uint8_t> octets = AProprietes.GetBlob("PWD");
      if (!octets.empty()) clair = DechiffrerEnChaineUnicode(octets.data(), octets.size());
      vue->FPwd.AffecterScelle(clair);
    } else {
      TypeMotDePasseChiffre lu;
      if (lu.DepuisChaine(AProprietes.Get("PWD", std::string())) && lu.Forme() != FMP_Verificateur) {
        try {
          // Kept sealed in memory whatever form it was saved in.
          vue->FPwd = lu.Forme() == FMP_Scelle ? lu : lu.VersScelle();
        } catch (const std::exception& e) {
          IgnorerException(e, "mot de passe LDAP enregistré illisible : laissé vide");
        }
      }
    }
  }
}

void TViewImportSimulationLDAP::EcrireOptions(TProprietes& AProprietes) const {
  if (FormatImport() == TypeSourceImport::tsiLDAP) {
    const TViewSourceImportLDAP* vue = ViewSourceLDAP();
    AProprietes.Affecter("VERSION", TypeValeurProp(kVersionFormatLDAP));
    AProprietes.Affecter("URL", TypeValeurProp(vue->FURLServeur));
    AProprietes.Affecter("RACINE", TypeValeurProp(vue->FRacine));
    AProprietes.Affecter("LOGIN", TypeValeurProp(vue->FLogin.VersChaine()));
    AProprietes.Affecter("MEMORISERMDP", TypeValeurProp(vue->FMemoPwd));
    AProprietes.Supprimer("PWD", false);
    if (vue->FMemoPwd && !vue->FPwd.EstVide()) {
      const TypeMotDePasseChiffre scelle = vue->FPwd.Forme() == FMP_Scelle ? vue->FPwd : vue->FPwd.VersScelle();
      AProprietes.Affecter("PWD", TypeValeurProp(scelle.VersChaine()));
    }
    AProprietes.Affecter("ANONYME", TypeValeurProp(vue->FAnonyme));
  }
  TViewImportSimulation::EcrireOptions(AProprietes);
}

void TViewImportSimulationLDAP::LireOptionsTable(const TProprietes& AProprietes, const std::string& ANomRefTable) {
  TViewImportSimulation::LireOptionsTable(AProprietes, ANomRefTable);
  if (FormatImport() != TypeSourceImport::tsiLDAP) return;
  TViewSourceImportLDAP* vue = ViewSourceLDAP();
  vue->FObjet.Clear();
  vue->FFiltre.clear();
  if (const TProprietes* requetes = SousArbre(AProprietes, CleRequetes)) {
    for (int32_t n = 0; n < kMaxEntreesLDAP && requetes->ProprieteExiste(CleObjet(ANomRefTable, n)); ++n)
      vue->FObjet.Append(requetes->Get(CleObjet(ANomRefTable, n), std::string()));
    vue->FFiltre = requetes->Get("FILTRE_" + ANomRefTable, std::string());
  }
  TSourceImportLDAP* source = vue->SourceLDAP();
  const TProprietes* table = ANomRefTable.empty() ? nullptr : SousArbre(AProprietes, ANomRefTable);
  if (!source || !table) return;
  std::set<std::string> noms;
  for (int32_t i = 0; i < table->NbProprietes(); ++i) {
    std::string nom;
    TypeValeurProp valeur;
    table->GetPropNumero(i, nom, valeur);
    noms.insert(NomDePropriete(nom));
  }
  std::vector<std::string> choisis;
  for (const TypeChampSelection& connu : source->TousChampsSource())
    if (noms.count(connu.Champs)) choisis.push_back(connu.Champs);
  if (choisis.empty() && !source->TousChampsSource().empty()) choisis.push_back(source->TousChampsSource()[0].Champs);
  source->SetListeChamps(choisis);
}

void TViewImportSimulationLDAP::EcrireOptionsTable(TProprietes& AProprietes, const std::string& ANomRefTable) const {
  if (FormatImport() == TypeSourceImport::tsiLDAP) {
    const TViewSourceImportLDAP* vue = ViewSourceLDAP();
    TProprietes& requetes = AssurerRequetes(AProprietes);
    // Exactly the chosen classes: the entries beyond them are removed.
    for (int32_t n = vue->FObjet.Count(); requetes.ProprieteExiste(CleObjet(ANomRefTable, n)); ++n)
      requetes.Supprimer(CleObjet(ANomRefTable, n), false);
    for (int32_t n = 0; n < vue->FObjet.Count(); ++n)
      requetes.Affecter(CleObjet(ANomRefTable, n), TypeValeurProp(vue->FObjet.GetVal(n)));
    requetes.Affecter("FILTRE_" + ANomRefTable, TypeValeurProp(vue->FFiltre));
  }
  TViewImportSimulation::EcrireOptionsTable(AProprietes, ANomRefTable);
}

}  // namespace korvo
