#include "tables/Referencement.h"

#include <algorithm>
#include <cstring>

#include "tables/XiClientServeur_.h"

namespace korvo {

uint32_t TReferencement::Valeur(const void* article) const {
  uint32_t v;
  std::memcpy(&v, FChamp->Adresse(article), sizeof v);
  return v;
}

void TReferencement::EcrireValeur(void* article, uint32_t valeur) const {
  std::memcpy(static_cast<char*>(article) + FChamp->FOffset, &valeur, sizeof valeur);
}

bool TReferencement::EstAutoReference() const {
  std::vector<TXiClientServeur_*> cibles = TablesDest();
  return std::find(cibles.begin(), cibles.end(), FProprietaire) != cibles.end();
}

void TReferencement::Enregistrer() {
  std::vector<TXiClientServeur_*> cibles = TablesDest();
  for (size_t i = 0; i < cibles.size(); ++i) {
    // A table registered under several values of a genre takes the rule once.
    if (!cibles[i] || std::find(cibles.begin(), cibles.begin() + static_cast<std::ptrdiff_t>(i), cibles[i]) !=
                          cibles.begin() + static_cast<std::ptrdiff_t>(i))
      continue;
    cibles[i]->AjouterReferencant(this);
  }
}

bool TReferencement::MemeReference(const void* article1, const void* article2) const {
  return Valeur(article1) == Valeur(article2);
}

std::string TReferencement::ToString() const {
  return (FProprietaire ? FProprietaire->NomTable() : std::string("NIL")) + " : " + FChamp->FNomChamp;
}

std::string TReferencement::ToStringAvecNumeros(const TypeListeCardinal& numeros) const {
  std::string s = ToString() + "[";
  bool premier = true;
  for (uint32_t n : numeros) {
    if (!premier) s += ", ";
    s += std::to_string(n);
    premier = false;
  }
  return s + "]";
}

bool TImplReferencement::EstValide(const void* article) const {
  TXiClientServeur_* cible = TableDest(article);
  if (!cible) return true;
  uint32_t valeur = Valeur(article);
  if (valeur == 0) return FNullAutorise;
  if (FParIdent) return cible->NumeroDIdent(valeur) != 0;
  return cible->Xi().ArticleExiste(valeur);
}

uint32_t TImplReferencement::NumeroReference(const void* article) const {
  uint32_t valeur = Valeur(article);
  if (!FParIdent) return valeur;
  TXiClientServeur_* cible = TableDest(article);
  return cible ? cible->NumeroDIdent(valeur) : 0;
}

void TImplReferencement::Transformer(void* article, TTransformationReference rappel, void* contexte) const {
  TXiClientServeur_* cible = TableDest(article);
  if (!cible) return;
  EcrireValeur(article, rappel(contexte, cible, Valeur(article), FParIdent));
}

std::string TImplReferencement::ToString() const {
  std::string s = (FProprietaire ? FProprietaire->NomTable() : std::string("NIL")) + " : ";
  if (FParIdent || FNullAutorise) {
    std::string drapeaux;
    if (FParIdent) drapeaux = "par_ident";
    if (FNullAutorise) drapeaux += drapeaux.empty() ? "null_ok" : ", null_ok";
    s += "(" + drapeaux + ") ";
  }
  return s + FChamp->FNomChamp + " -> " + DescriptionCible();
}

void TAssocParGenreValeurEtTable::Enregistrer(const TInfoType* typeGenre, uint8_t valeur, TXiClientServeur_* table) {
  auto it = FAssoc.find(typeGenre);
  if (it == FAssoc.end()) {
    size_t nombre = typeGenre && !typeGenre->NomsEnum.empty() ? typeGenre->NomsEnum.size() : size_t{valeur} + 1;
    it = FAssoc.emplace(typeGenre, std::vector<TXiClientServeur_*>(nombre, nullptr)).first;
  }
  if (valeur >= it->second.size()) it->second.resize(size_t{valeur} + 1, nullptr);
  it->second[valeur] = table;
}

std::vector<TXiClientServeur_*> TAssocParGenreValeurEtTable::Tables(const TInfoType* typeGenre) const {
  auto it = FAssoc.find(typeGenre);
  return it == FAssoc.end() ? std::vector<TXiClientServeur_*>{} : it->second;
}

}  // namespace korvo
