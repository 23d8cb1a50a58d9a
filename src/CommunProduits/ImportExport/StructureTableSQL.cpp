#include "CommunProduits/ImportExport/StructureTableSQL.h"

#include <vector>

namespace korvo {

namespace {

constexpr const char* Saut = "\r\n   ";

template <class T>
std::string Colonnes(const T& AObjet) {
  std::string texte;
  for (int32_t i = 0; i < AObjet.NombreChamps(); ++i) texte += (i ? ", " : "") + AObjet.GetChamp(i)->GetNom();
  return texte;
}

std::string Joindre(const std::vector<std::string>& ARequetes) {
  std::string texte;
  for (const std::string& r : ARequetes) texte += (texte.empty() ? "" : ";\r\n") + r;
  return texte;
}

std::string NomTableFK(const TStructureContrainteFK& AFK) { return AFK.TableFK ? AFK.TableFK->GetNomTable() : ""; }

}  // namespace

std::string TStructureTableSQL::GetSQLStructure(TypeActionSQL AAction) const {
  const bool mysql = GetFormat() == FSSQL_MySQL;
  const std::string& table = GetNomTable();
  std::vector<std::string> requetes;
  switch (AAction) {
    case TypeActionSQL::AS_DropAlterFK:
      for (const TStructureContrainteFK* fk : Differees())
        requetes.push_back("ALTER TABLE " + table + (mysql ? " DROP FOREIGN KEY " : " DROP CONSTRAINT ") + fk->Nom);
      break;
    case TypeActionSQL::AS_Drop:
      requetes.push_back((mysql ? "DROP TABLE IF EXISTS " : "DROP TABLE ") + table);
      break;
    case TypeActionSQL::AS_CreateTable: {
      std::string colonnes;
      for (int32_t i = 0; i < NombreChamps(); ++i) {
        const TStructureChamp* champ = GetChampDepuisIndex(i);
        colonnes += (i ? "," : "") + std::string(Saut) + champ->GetNom() + " " + champ->GetDeclaration();
      }
      std::string cle;
      if (const TStructureContraintePK* pk = GetContraintePK())
        cle = std::string(",") + Saut + "CONSTRAINT " + pk->GetNom() + " PRIMARY KEY (" + Colonnes(*pk) + ")";
      std::string etrangeres;
      if (!FClesDifferees)
        for (const TStructureContrainteFK& fk : ContraintesFK())
          etrangeres += std::string(",") + Saut + "CONSTRAINT " + fk.Nom + " FOREIGN KEY (" + fk.Champ->GetNom() +
                        ") REFERENCES " + NomTableFK(fk) + " (" + fk.ChampFK->GetNom() + ")";
      requetes.push_back((mysql ? "CREATE TABLE IF NOT EXISTS " : "CREATE TABLE ") + table + " (" + colonnes + cle +
                         etrangeres + ")" + (mysql ? " COLLATE latin1_general_cs" : ""));
      break;
    }
    case TypeActionSQL::AS_CreateIndex:
      for (const auto& index : Index())
        requetes.push_back("CREATE " + std::string(index->EstUnique() ? "UNIQUE" : "") + " INDEX " + index->GetNom() +
                           " ON " + table + " (" + Colonnes(*index) + ")");
      break;
    case TypeActionSQL::AS_AlterFK:
      for (const TStructureContrainteFK* fk : Differees())
        requetes.push_back("ALTER TABLE " + table + " ADD CONSTRAINT " + fk->Nom + " FOREIGN KEY (" +
                           fk->Champ->GetNom() + ") REFERENCES " + NomTableFK(*fk) + " (" + fk->ChampFK->GetNom() +
                           ")");
      break;
  }
  return Joindre(requetes);
}

std::vector<const TStructureContrainteFK*> TStructureTableSQL::Differees() const {
  std::vector<const TStructureContrainteFK*> cles;
  if (FClesDifferees)
    for (const TStructureContrainteFK& fk : ContraintesFK()) cles.push_back(&fk);
  for (const TStructureContrainteFK& fk : ContraintesAlterFK()) cles.push_back(&fk);
  return cles;
}

std::string TStructureTableSQL::GetSQLDonnees() const {
  std::string colonnes, valeurs;
  for (int32_t i = 0; i < NombreChamps(); ++i) {
    const TStructureChamp* champ = GetChampDepuisIndex(i);
    colonnes += (i ? ", " : "") + champ->GetNom();
    valeurs += (i ? ", " : "") + champ->GetValeur();
  }
  return "INSERT INTO " + GetNomTable() + " (" + colonnes + ") VALUES (" + valeurs + ")";
}

}  // namespace korvo
