// The reference correctors of the planning tables as one table of declarations (table verifier, dotted field, what
// a broken reference does), from which each table verifier declares its own; the default articles some of them
// write. Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "planning/verification/CorrecteurArticle.h"

namespace korvo {

class TBaseXiZK;

enum class TGenreCorrecteur : uint8_t {
  Suppression,  // the article is deleted
  Zero,         // the reference is set to 0 (no reference)
  Defaut        // the reference is set to the table's default article
};

// The tables whose default article a corrector writes.
enum class TArticleParDefaut : uint8_t {
  Aucun,
  Typologie,    // the typology named "Aucun"
  Ponderation,  // the default weighting
  Entete        // the principal letter header
};

struct TDeclarationCorrecteur {
  std::string_view Verificateur;  // the table verifier's name without "TVerificateur"
  std::string_view Champ;         // dotted for a field of a sub-record
  TGenreCorrecteur Genre;
  TArticleParDefaut ParDefaut;
};

// Every declaration, in each verifier's declaration order.
std::span<const TDeclarationCorrecteur> DeclarationsCorrecteurs();

// The number of the default article of the base (0 when the table has none).
uint32_t NumeroArticleParDefaut(TBaseXi* base, TArticleParDefaut quel);

// Sets a broken reference to the default article, looked up at each correction: the verifier is built before the
// base is read, when no default article exists yet.
class TCorrecteurModificationParDefaut : public TCorrecteurModification {
  KORVO_CLASSE(TCorrecteurModificationParDefaut, TCorrecteurModification)
 public:
  TCorrecteurModificationParDefaut(std::string nomChamp, TArticleParDefaut quel)
      : TCorrecteurModification(std::move(nomChamp), 0), FQuel(quel) {}
  [[nodiscard]] TRef<IErreur> Corriger(uint32_t numero) override;
  TArticleParDefaut FQuel;
};

// The corrector of a declaration.
TRef<ICorrecteurArticle> CreerCorrecteur(const TDeclarationCorrecteur& declaration);

}  // namespace korvo
