#include "bases/ConvertisseursNet.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "bases/moteur/ExceptionsNetBase.h"
#include "tables/XiClientServeur_.h"

namespace korvo {

namespace {

uint32_t Convertir(bool versNumero, TXiClientServeur_* table, uint32_t valeur, bool obligatoire, uint32_t defaut,
                   bool avecDefaut, TRef<IResultat>& erreurs, TXiClientServeur_* source) {
  uint32_t trouve = 0;
  if (valeur != 0 && table) trouve = versNumero ? table->NumeroDIdent(valeur) : table->IdentDeNumero(valeur);
  if (trouve != 0 || (valeur == 0 && !obligatoire)) return trouve;
  if (avecDefaut) return defaut;
  std::string cible = Format(ConvertisseursNet_RS_ArticleInexistant, {table ? table->NomTable() : std::string()});
  std::string detail =
      Format(versNumero ? ConvertisseursNet_RS_DetailIdent : ConvertisseursNet_RS_DetailNumero, {cible, valeur});
  std::string nomSource = source ? source->NomTable() : LireChaine(ConvertisseursNet_RS_TableObsolete);
  AjouterErreurSous(
      erreurs,
      Format(versNumero ? ConvertisseursNet_RS_ErreurDeserialisation : ConvertisseursNet_RS_ErreurSerialisation,
             {nomSource}),
      detail);
  return 0;
}

}  // namespace

uint32_t ConvertirIdentEnNumero(TXiClientServeur_* table, uint32_t ident, bool obligatoire, uint32_t defaut,
                                bool avecDefaut, TRef<IResultat>& erreurs, TXiClientServeur_* source) {
  return Convertir(true, table, ident, obligatoire, defaut, avecDefaut, erreurs, source);
}

uint32_t ConvertirNumeroEnIdent(TXiClientServeur_* table, uint32_t numero, bool obligatoire, uint32_t defaut,
                                bool avecDefaut, TRef<IResultat>& erreurs, TXiClientServeur_* source) {
  return Convertir(false, table, numero, obligatoire, defaut, avecDefaut, erreurs, source);
}

void TDictionnaireConvertisseurs::AjouterConvertisseur(const std::string& nom, IInterface* convertisseur) {
  if (Get(nom)) return;
  FConvertisseurs.emplace_back(nom, TRef<IInterface>(convertisseur));
  if (Supports<IConvertisseurPostLecture>(convertisseur)) FPostLecture.push_back(nom);
}

void TDictionnaireConvertisseurs::AjouterConvertisseurPostTable(const std::string& nom,
                                                                IConvertisseurPostTable* convertisseur,
                                                                std::vector<TClasse> tables) {
  if (Get(nom)) return;
  FConvertisseurs.emplace_back(nom, TRef<IInterface>(convertisseur));
  FPostTables.push_back({nom, TRef<IConvertisseurPostTable>(convertisseur), std::move(tables), {}, false});
}

void TDictionnaireConvertisseurs::AjouterTranslateurCardinal(const std::string& nom) { FTranslateurs.try_emplace(nom); }

void TDictionnaireConvertisseurs::AjouterTranslation(const std::string& nom, uint32_t ancienne, uint32_t nouvelle) {
  auto it = FTranslateurs.find(nom);
  if (it != FTranslateurs.end()) it->second[ancienne] = nouvelle;
}

TRef<IInterface> TDictionnaireConvertisseurs::Get(std::string_view nom) const {
  for (const auto& [n, c] : FConvertisseurs)
    if (n == nom) return c;
  return nullptr;
}

uint32_t TDictionnaireConvertisseurs::Translater(std::string_view nom, uint32_t ancienne, bool* existe) const {
  auto it = FTranslateurs.find(nom);
  if (existe) *existe = it != FTranslateurs.end();
  if (it == FTranslateurs.end() || ancienne == 0) return 0;
  auto v = it->second.find(ancienne);
  return v == it->second.end() ? 0 : v->second;
}

TRef<IResultat> TDictionnaireConvertisseurs::TableLue(TClasse table) {
  TRef<IResultat> erreurs;
  for (TPostTable& p : FPostTables) {
    if (p.Fait || std::find(p.Tables.begin(), p.Tables.end(), table) == p.Tables.end()) continue;
    if (std::find(p.Lues.begin(), p.Lues.end(), table) == p.Lues.end()) p.Lues.push_back(table);
    if (p.Lues.size() < p.Tables.size()) continue;
    p.Fait = true;
    if (TRef<IResultat> erreur = p.Convertisseur->TraiterPostTable(table))
      AjouterErreurSous(erreurs, p.Nom, erreur.get());
  }
  return erreurs;
}

TRef<IResultat> TDictionnaireConvertisseurs::TraiterPostLecture() {
  TRef<IResultat> erreurs;
  const std::string contexte = LireChaine(ConvertisseursNet_RS_ErreurPostLecture);
  for (const std::string& nom : FPostLecture) {
    TRef<IConvertisseurPostLecture> c = Supports<IConvertisseurPostLecture>(Get(nom));
    try {
      if (TRef<IResultat> erreur = c->TraiterPostLecture()) AjouterErreurSous(erreurs, contexte, erreur.get());
    } catch (const std::exception& e) {
      AjouterErreurSous(erreurs, contexte, ResultatDeLException(e).get());
    }
  }
  return erreurs;
}

}  // namespace korvo
