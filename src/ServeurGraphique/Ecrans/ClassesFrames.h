// The class references of the frames shown in displays: a registered descriptor (name, factory, parent) per frame
// class, found again by name; CreerFrame makes a frame of a class. Main thread only.
#pragma once

#include <string_view>

#include "Librairies/DialoguesKorvo/KvSkinFrame.h"

namespace korvo {

struct TClasseFrame {
  std::string_view Nom;
  TKvSkinFrame* (*Fabrique)(QWidget* AOwner);
  const TClasseFrame* Parente;
  bool HeriteDe(const TClasseFrame* AAncetre) const {
    for (const TClasseFrame* c = this; c; c = c->Parente)
      if (c == AAncetre) return true;
    return false;
  }
};
using TypeClasseFrame = const TClasseFrame*;

// The base class of every descriptor.
TypeClasseFrame ClasseFrameDeBase();

// The descriptor of frame class T (a TKvSkinFrame built by TKvCustomFrame::Creer<T>(owner)), child of AParente.
template <class T>
TypeClasseFrame ClasseFrameDe(std::string_view ANom, TypeClasseFrame AParente = ClasseFrameDeBase()) {
  static const TClasseFrame classe{
      ANom, [](QWidget* AOwner) -> TKvSkinFrame* { return TKvCustomFrame::Creer<T>(AOwner); }, AParente};
  return &classe;
}

// Registered by name (a second class of the same name replaces the first); nil when unknown.
void RecenserClasseFrame(TypeClasseFrame AClasse);
TypeClasseFrame ClasseFrameDuNom(std::string_view ANom);

// A frame of that class, owned by AOwner (Qt parent); nil for a nil class.
TKvSkinFrame* CreerFrame(TypeClasseFrame AClasse, QWidget* AOwner);

}  // namespace korvo
