#include "ServeurGraphique/Ecrans/ClassesFrames.h"

#include <map>
#include <string>

namespace korvo {

namespace {

std::map<std::string, TypeClasseFrame, std::less<>>& Registre() {
  static std::map<std::string, TypeClasseFrame, std::less<>> registre;
  return registre;
}

}  // namespace

TypeClasseFrame ClasseFrameDeBase() {
  static const TClasseFrame classe{
      "TKvSkinFrame", [](QWidget* AOwner) -> TKvSkinFrame* { return TKvCustomFrame::Creer<TKvSkinFrame>(AOwner); },
      nullptr};
  return &classe;
}

void RecenserClasseFrame(TypeClasseFrame AClasse) {
  if (AClasse) Registre()[std::string(AClasse->Nom)] = AClasse;
}

TypeClasseFrame ClasseFrameDuNom(std::string_view ANom) {
  auto it = Registre().find(ANom);
  return it == Registre().end() ? nullptr : it->second;
}

TKvSkinFrame* CreerFrame(TypeClasseFrame AClasse, QWidget* AOwner) {
  return AClasse && AClasse->Fabrique ? AClasse->Fabrique(AOwner) : nullptr;
}

}  // namespace korvo
