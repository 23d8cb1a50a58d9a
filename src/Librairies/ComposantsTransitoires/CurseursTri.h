// TCurseurTri: one sort key of a skinned list, an arrow image with an optional caption in the list's sort bar,
// centred over the title of the column it sorts by. Dragging it (the mouse pointer hidden meanwhile) onto another
// column sorts by that column, dropping it back on its own reverses the order, a double click sorts again; the list
// tells the screen (DeclencherTri). Main thread only.
#pragma once

#include <QtGui/QImage>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <cstdint>
#include <string>

namespace korvo {

class TKvSkinListe;

// A sort key: 1 or 2.
using TypeTris = int32_t;
// The keys concerned by a gesture: bit 1 for key 1, bit 2 for key 2.
class TypeTrisChanges {
 public:
  constexpr TypeTrisChanges() = default;
  constexpr void Inclure(TypeTris ATri) { FBits = static_cast<uint8_t>(FBits | (1u << ATri)); }
  constexpr bool Contient(TypeTris ATri) const { return (FBits & (1u << ATri)) != 0; }
  constexpr bool Vide() const { return FBits == 0; }
  constexpr uint8_t Bits() const { return FBits; }
  static constexpr TypeTrisChanges De(std::initializer_list<TypeTris> ATris) {
    TypeTrisChanges t;
    for (TypeTris n : ATris) t.Inclure(n);
    return t;
  }
  constexpr bool operator==(const TypeTrisChanges&) const = default;

 private:
  uint8_t FBits = 0;
};

inline constexpr int32_t kEcartCurseurTri = 3;

class TCurseurTri : public QFrame {
 public:
  TCurseurTri(TKvSkinListe* AListe, TypeTris ATri, QWidget* ABarre);

  TypeTris Tri() const { return FTri; }
  // 0 when none.
  int32_t Colonne() const { return FColonne; }
  int32_t ColonneExclue() const { return FColonneExclue; }
  void SetColonneExclue(int32_t AValeur) { FColonneExclue = AValeur; }
  // Takes column ANumero (or its nearest qualified neighbour in display order); a change, or any call during a
  // sort gesture, tells the list.
  void SetColonne(int32_t ANumero);
  void SetColonneParNom(const std::string& ANom);
  // Centres the image over the column.
  void ActualiserPosition();
  std::string Libelle() const { return FLibelle->text().toStdString(); }
  void SetLibelle(const std::string& ATexte);
  QLabel* Image() const { return FImage; }
  QLabel* LabelLibelle() const { return FLibelle; }
  // The image width w and height.
  int32_t LargeurImage() const { return FLargeurImage; }
  // The image, recoloured by the list.
  void SetImage(const QImage& AImage);
  bool Glissement() const { return FGlissement; }

  // The mouse on the image (ASurImage) or the caption, in that child's coordinates.
  void Presser(bool ASurImage, Qt::MouseButton ABouton, int32_t AX);
  void Deplacer(int32_t AX);
  void Relacher(int32_t AX);
  void DoubleCliquer();

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

 private:
  int32_t PositionCentre(int32_t AX) const { return AX + x() + FDecalage; }

  TKvSkinListe* FListe;
  TypeTris FTri;
  int32_t FColonne = 0;
  int32_t FColonneExclue = 0;
  QLabel* FImage;
  QLabel* FLibelle;
  int32_t FLargeurImage = 0;
  int32_t FHauteurImage = 0;
  int32_t FDecalage = 0;
  bool FGlissement = false;
};

}  // namespace korvo
