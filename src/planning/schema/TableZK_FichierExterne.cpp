#include "planning/schema/TableZK_FichierExterne.h"

#include "tables/BaseXi.h"

namespace korvo {

TXiFichierExterne::TXiFichierExterne() = default;

TXiFichierExterne::~TXiFichierExterne() = default;

void TXiFichierExterne_Base::ApresConstruction() {
  TXiClientServeur<TypeFichierExterne>::ApresConstruction();
  IndexGenreChemin = CreerIndex({"Genre", "CheminRelatif"}, true);
}

uint32_t TXiFichierExterne::ChercherParGenreEtChemin(uint32_t AGenre, const std::string& ACheminRelatif) {
  TypeFichierExterne cle;
  cle.Genre = AGenre;
  cle.CheminRelatif = ACheminRelatif;
  return IndexGenreChemin->ChercherPremier(cle);
}

std::string TXiFichierExterne::GetNomFichier(uint32_t ANumero) const {
  const TypeFichierExterne* f = Contenu(ANumero);
  if (!f) return {};
  const size_t separateur = f->CheminRelatif.find_last_of("\\/");
  return separateur == std::string::npos ? f->CheminRelatif : f->CheminRelatif.substr(separateur + 1);
}

void TXiFichierExterne::SetNomBase(const std::string& ANomBase) {
  if (ANomBase != FNomBase) FConfiguration = nullptr;
  FNomBase = ANomBase;
}

void TXiFichierExterne::SetInstanciateurConfiguration(IInstanciateurConfigurationFichierExterne* AInstanciateur) {
  FInstanciateurConfiguration = AInstanciateur;
  FConfiguration = nullptr;
}

IConfigurationFichierExterne* TXiFichierExterne::GetConfiguration() {
  if (!FConfiguration && FInstanciateurConfiguration) {
    TRef<IConfigurationFichierExterne> configuration = FInstanciateurConfiguration->Instancier();
    if (configuration) configuration->Initialiser(FNomBase);
    FConfiguration = configuration;
  }
  return FConfiguration.get();
}

std::string TXiFichierExterne::GetRepertoireRacine(uint32_t AGenre) {
  IConfigurationFichierExterne* configuration = GetConfiguration();
  const TInfosGenreFichierExterne* infos = configuration ? configuration->GetInfosGenre(AGenre) : nullptr;
  return infos ? infos->RepertoireRacine() : std::string();
}

namespace {

TypeFichierExterne Ligne(const TypeEnregistrementFichierExterne& e) {
  TypeFichierExterne f;
  f.Genre = e.Genre;
  f.CheminRelatif = e.CheminRelatif;
  f.Taille = e.Taille;
  f.Checksum = e.Checksum;
  return f;
}

}  // namespace

bool TRegistreFichiersExternesXi::LireFichierExterne(uint32_t numero, TypeEnregistrementFichierExterne& e) {
  const TypeFichierExterne* f = FTable->Contenu(numero);
  if (!f) return false;
  e.Genre = f->Genre;
  e.CheminRelatif = f->CheminRelatif;
  e.Taille = f->Taille;
  e.Checksum = f->Checksum;
  return true;
}

uint32_t TRegistreFichiersExternesXi::CreerFichierExterne(const TypeEnregistrementFichierExterne& e) {
  return FTable->Creer(Ligne(e));
}

void TRegistreFichiersExternesXi::ModifierFichierExterne(uint32_t numero, const TypeEnregistrementFichierExterne& e) {
  const TypeFichierExterne* actuel = FTable->Contenu(numero);
  if (!actuel) throw EExceptionArticleInexistant(FTable, numero);
  TypeFichierExterne f = Ligne(e);
  f.Ident = actuel->Ident;
  FTable->Modifier(numero, f);
}

IBaseTrans* TRegistreFichiersExternesXi::Transactions() { return FBase ? FBase->BaseTrans() : nullptr; }

std::string TRegistreFichiersExternesXi::RepertoireJournal() {
  std::string dossier;
  if (IConfigurationFichierExterne* configuration = FTable->GetConfiguration())
    configuration->GetRepertoireRacine(dossier);
  return dossier;
}

}  // namespace korvo
