#include "tables/ArticleXi.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"
#include "tables/ErreursTables.h"

namespace korvo {

EExceptionArticleInexistant::EExceptionArticleInexistant(const TCustomXiAbstrait* table, uint32_t numero)
    : Exception(LireChaine(Xi_RS_ArticleInexistant)), FTable(table), FNumero(numero) {
  if (OptionsLibrairies().debug && table) SetMessage(std::string(table->NomClasse()) + " " + Message());
}

int32_t TNiveauxTransactionXi::Ouvrir() {
  if (static_cast<size_t>(FProfondeur) == FNiveaux.size()) FNiveaux.emplace_back();
  return ++FProfondeur;
}

std::vector<TCustomXiAbstrait*> TNiveauxTransactionXi::Fermer() {
  if (FProfondeur == 0) return {};
  // Copied out: the level keeps its room for the next level opened at this depth.
  std::vector<TCustomXiAbstrait*>& niveau = FNiveaux[static_cast<size_t>(FProfondeur) - 1];
  std::vector<TCustomXiAbstrait*> tables(niveau.begin(), niveau.end());
  niveau.clear();
  --FProfondeur;
  for (TCustomXiAbstrait* t : tables) t->FNiveauConnu = FProfondeur;
  std::sort(tables.begin(), tables.end(),
            [](const TCustomXiAbstrait* a, const TCustomXiAbstrait* b) { return a->FRangBase < b->FRangBase; });
  return tables;
}

void TNiveauxTransactionXi::Joindre(TCustomXiAbstrait* table) {
  while (table->FNiveauConnu < FProfondeur) {
    // Counted before it is listed: a level's tables have all counted its start.
    table->InitTrans();
    FNiveaux[static_cast<size_t>(table->FNiveauConnu)].push_back(table);
    ++table->FNiveauConnu;
  }
}

void TCustomXiAbstrait::Rejoindre() { FNiveaux->Joindre(this); }

}  // namespace korvo
