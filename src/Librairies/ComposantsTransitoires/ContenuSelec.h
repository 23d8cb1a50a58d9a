// The content provider of the selection list: the enumerations the list and its contents share, TContenuSelec with
// its 37 operations and their neutral defaults, and TContenuSelecSimple, the base of fixed lists. No Qt header: the
// drawing operations take the painter, font, brush and widget as forward-declared types. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/Conteneurs/StockageValeurs.h"
#include "Librairies/DialoguesKorvo/KvReglesControles.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

class QBrush;
class QFont;
class QPainter;
class QWidget;

namespace korvo {

class TModeleListeSelec;

enum TypeEtatValidation : uint8_t { cValidationOk = 0, cValidationAbort = 1, cValidationDebut = 2 };
enum TypeEtatCoche : uint8_t { cEtatDecoche = 0, cEtatCoche = 1, cEtatMixte = 2, cEtatPseudoCoche = 3 };
enum TypeModeEditionSelec : uint8_t { cEditSelecCellule = 0, cEditSelecLigne = 1, cEditSelecNouveau = 2 };
enum TypeFondCellule : uint8_t {
  cFondInchangeCellule = 0,
  cFondNonEditableCellule = 1,
  cFondNonEditableLigne = 2,
  cFondRecouvertCellule = 3
};

// Rows: data rows 0 .. count - 1; negative rows are fixed rows (-1 the creation row when there is one, title rows
// above). Columns are content column numbers; -1 is the tick column. Sender is always the calling list. The content
// is not owned by the list.
class TContenuSelec : public TObjetInterfacable {
  KORVO_CLASSE(TContenuSelec, TObjetInterfacable)
 public:
  TContenuSelec() = default;

  virtual bool Valider(TModeleListeSelec* Sender, const TIntegerDynArray& Coches, const TIntegerDynArray& Decoches) = 0;
  // Sets the row count and both sets (rows 0 .. NbLignes - 1, never in both); cValidationAbort leaves the list as it
  // is. With Conserver the incoming sets are carried over to the new rows.
  virtual TypeEtatValidation Remplir(TModeleListeSelec* Sender, TIntegerDynArray& Coches, TIntegerDynArray& Decoches,
                                     int32_t& NbLignes, bool Conserver) = 0;
  virtual void Attacher(TModeleListeSelec* Sender);
  virtual TypeEtatCoche EtatInitial(TModeleListeSelec* Sender, int32_t Ligne);
  // True when the content rewrote the sets.
  virtual bool Propager(TModeleListeSelec* Sender, bool Ajout, TIntegerDynArray& Coches, TIntegerDynArray& Decoches);
  virtual TypeEtatCoche EtatGlobal(TModeleListeSelec* Sender);
  virtual bool Clic(TModeleListeSelec* Sender, int32_t Ligne, int32_t Colonne, bool Extension);
  virtual void ClicTitre(TModeleListeSelec* Sender, int32_t LigneTitre, int32_t Colonne);
  // True: Selection becomes the list's selection.
  virtual bool ClicCocheTitre(TModeleListeSelec* Sender, TypeEtatCoche Etat, TIntegerDynArray& Selection);
  // 0 not edited, 1 edited, another value handled without notification.
  virtual uint8_t Editer(TModeleListeSelec* Sender, TypeModeEditionSelec Mode, int32_t Ligne, int32_t Colonne,
                         TRectControle& Rect);
  virtual bool EditerLigne(TModeleListeSelec* Sender, TypeEtatValidation Etat, int32_t Ligne);
  virtual void Creer(TModeleListeSelec* Sender, TypeEtatValidation Etat);
  // Operation 0 cell edit, 1 row edit, 2 creation, 3 deletion; true swallows the exception.
  virtual bool AccepterException(uint8_t Operation, const Exception& E);
  virtual bool Supprimer(TModeleListeSelec* Sender, TTableauOuvert<int32_t> Lignes);
  virtual void Deposer(TModeleListeSelec* Sender, TTableauOuvert<int32_t> Lignes, QWidget* Cible,
                       const TPointControle& Point, bool SurListe);
  virtual void RequeteSuppression(TModeleListeSelec* Sender, TTableauOuvert<int32_t> Lignes, std::string& Message);
  virtual void RequeteDeplacement(TModeleListeSelec* Sender, TTableauOuvert<int32_t> Lignes, std::string& Message);
  virtual void CouleursFantome(TModeleListeSelec* Sender, QWidget* Cible, const TPointControle& Point, bool SurListe,
                               TColor& CouleurFond, TColor& CouleurForme);
  // A row, -1 not found, -2 the list's default search.
  virtual int32_t Chercher(TModeleListeSelec* Sender, const std::string& Texte);
  virtual void Trier(TModeleListeSelec* Sender, int32_t Colonne1, int32_t Colonne2);
  virtual bool Compatibles(TModeleListeSelec* Sender, int32_t LigneReference, int32_t Ligne);
  virtual void GetTexte(TModeleListeSelec* Sender, int32_t Colonne, int32_t Ligne, TypeFondCellule& Fond,
                        std::string& Texte);
  virtual void Couleurs(TModeleListeSelec* Sender, int32_t Colonne, int32_t Ligne, bool Selectionne, QFont* Font,
                        QBrush* Brush, std::string& Texte, TRectControle& Rect, int32_t& Format);
  virtual void TexteTitre(TModeleListeSelec* Sender, int32_t Colonne, std::string& Texte);
  virtual void CouleursTitre(TModeleListeSelec* Sender, int32_t LigneTitre, int32_t Colonne, QFont* Font, QBrush* Brush,
                             std::string& Texte, TRectControle& Rect, int32_t& Format);
  virtual void DessinerCellule(TModeleListeSelec* Sender, int32_t Colonne, int32_t Ligne, bool Selectionne,
                               QPainter* Canvas, const TRectControle& Rect);
  virtual void DessinerTitre(TModeleListeSelec* Sender, int32_t LigneTitre, int32_t Colonne, QPainter* Canvas,
                             const TRectControle& Rect);
  // True: the list draws the tick icon. By default a reused tick cell gets the row's cell of column -1 instead.
  virtual bool DessinerCoche(TModeleListeSelec* Sender, int32_t Ligne, const TRectControle& Rect, TypeEtatCoche Etat,
                             QPainter* Canvas);
  virtual bool CaseCocheReutilisee(int32_t Ligne);
  virtual bool LigneNonEditable(TModeleListeSelec* Sender, int32_t Ligne);
  virtual void Hint(TModeleListeSelec* Sender, int32_t Colonne, int32_t Ligne, bool& Forcer, std::string& Texte);
  virtual void HintColonne(TModeleListeSelec* Sender, int32_t Colonne, std::string& Texte);
  virtual bool PeutValider(TModeleListeSelec* Sender, const TIntegerDynArray& Coches, const TIntegerDynArray& Decoches);
  virtual bool LigneCherchable(TModeleListeSelec* Sender, int32_t Ligne);
  virtual void Trouvee(TModeleListeSelec* Sender, int32_t Ligne);
  virtual void ColonnesDefinies(TModeleListeSelec* Sender);
  // Empty: the list names the column after its class and the number.
  virtual void NomColonne(int32_t Colonne, std::string& Nom);
};

// Fixed rows given at initialisation: validates at once, never refills, every row read-only; a subclass supplies
// GetTexte.
class TContenuSelecSimple : public TContenuSelec {
  KORVO_CLASSE(TContenuSelecSimple, TContenuSelec)
 public:
  bool Valider(TModeleListeSelec* Sender, const TIntegerDynArray& Coches, const TIntegerDynArray& Decoches) override;
  TypeEtatValidation Remplir(TModeleListeSelec* Sender, TIntegerDynArray& Coches, TIntegerDynArray& Decoches,
                             int32_t& NbLignes, bool Conserver) override;
  bool LigneNonEditable(TModeleListeSelec* Sender, int32_t Ligne) override;
};

}  // namespace korvo
