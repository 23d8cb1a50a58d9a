#include "planning/stockage/StructureTable.h"

#include <cmath>
#include <cstdio>

namespace korvo {

std::string TStructureChampChaine::Type() const { return "VARCHAR (" + std::to_string(FTaille) + ")"; }

std::string TStructureChampChaine::Texte() const {
  std::string texte = "'";
  for (char c : FValeur) {
    if (c == '\\' && GetFormat() == FSSQL_MySQL) texte += '\\';
    if (c == '\'') texte += '\'';
    texte += c;
  }
  return texte + "'";
}

std::string TStructureChampCardinal::Type() const {
  return GetFormat() == FSSQL_MySQL ? "INTEGER UNSIGNED" : "INTEGER";
}

std::string TStructureChampDouble::Texte() const {
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.15G", FValeur);
  return "'" + std::string(tampon) + "'";
}

std::string TStructureChampDate::Type() const { return GetFormat() == FSSQL_Oracle ? "DATE" : "DATETIME"; }

std::string TStructureChampDate::Texte() const {
  int32_t annee = 0, mois = 0, jour = 0, heures = 0, minutes = 0, secondes = 0, ms = 0;
  DecoderDate(FValeur, annee, mois, jour);
  DecoderHeure(FValeur, heures, minutes, secondes, ms);
  char tampon[40];
  std::snprintf(tampon, sizeof tampon, "%04d-%02d-%02d %02d:%02d:%02d", annee, mois, jour, heures, minutes, secondes);
  if (GetFormat() == FSSQL_Oracle) return "To_Date('" + std::string(tampon) + "', 'YYYY-MM-DD HH24:MI:SS')";
  return "'" + std::string(tampon) + "'";
}

std::string TStructureChampDomaine::Texte() const {
  std::string texte;
  for (int32_t semaine = 1; semaine <= 53; ++semaine) {
    if (!FValeur.Contient(semaine)) continue;
    if (!texte.empty()) texte += ',';
    if (semaine < 10) texte += '0';
    texte += std::to_string(semaine);
  }
  return "'" + texte + "'";
}

std::string TStructureChampIntegerDynArray::Texte() const {
  std::string texte;
  for (size_t i = 0; i < FValeur.size(); ++i) texte += (i ? "," : "") + std::to_string(FValeur[i]);
  return "'" + texte + "'";
}

TStructureChamp* TStructureTable::GetChamp(std::string_view nom) const {
  for (const auto& c : FChamps)
    if (c->GetNom() == nom) return c.get();
  return nullptr;
}

std::vector<TStructureChamp*> TStructureTable::Champs(const std::vector<std::string_view>& noms) const {
  std::vector<TStructureChamp*> champs;
  for (std::string_view nom : noms)
    if (TStructureChamp* c = GetChamp(nom)) champs.push_back(c);
  return champs;
}

TStructureIndex* TStructureTable::AjouterIndex(std::string nom, bool unique,
                                               const std::vector<std::string_view>& champs) {
  auto index = std::make_unique<TStructureIndex>(std::move(nom), unique);
  for (TStructureChamp* c : Champs(champs)) index->AjouterChamp(c);
  FIndex.push_back(std::move(index));
  return FIndex.back().get();
}

void TStructureTable::SetContraintePK(std::string nom, const std::vector<std::string_view>& champs) {
  FContraintePK = std::make_unique<TStructureContraintePK>(std::move(nom));
  for (TStructureChamp* c : Champs(champs)) FContraintePK->AjouterChamp(c);
}

namespace {
void AjouterFK(std::vector<TStructureContrainteFK>& liste, std::string nom, TStructureChamp* champ,
               const TStructureTable* tableFK, std::string_view champFK) {
  if (!champ || !tableFK) return;
  TStructureChamp* cible = tableFK->GetChamp(champFK);
  if (!cible) return;
  liste.push_back({std::move(nom), champ, tableFK, cible});
}
}  // namespace

void TStructureTable::AjouterContrainteFK(std::string nom, std::string_view champ, const TStructureTable* tableFK,
                                          std::string_view champFK) {
  AjouterFK(FContraintesFK, std::move(nom), GetChamp(champ), tableFK, champFK);
}

void TStructureTable::AjouterContrainteAlterFK(std::string nom, std::string_view champ, const TStructureTable* tableFK,
                                               std::string_view champFK) {
  AjouterFK(FContraintesAlterFK, std::move(nom), GetChamp(champ), tableFK, champFK);
}

TDictionnaireStructureChamp::TDictionnaireStructureChamp(const TStructureTable& table) {
  for (int32_t i = 0; i < table.NombreChamps(); ++i) {
    TStructureChamp* c = table.GetChampDepuisIndex(i);
    c->Effacer();
    Add(c);
  }
}

TStructureChamp* TDictionnaireStructureChamp::Get(std::string_view nom) const {
  auto it = FChamps.find(nom);
  return it == FChamps.end() ? nullptr : it->second;
}

}  // namespace korvo
