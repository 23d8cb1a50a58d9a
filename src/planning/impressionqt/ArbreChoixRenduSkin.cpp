#include "planning/impressionqt/ArbreChoixRenduSkin.h"

#include "Librairies/DialoguesKorvo/KvSkinTreeControl.h"

namespace korvo {

void TArbreChoixRenduSkin::Vider() { FControle->ViderArbre(); }

IArbreChoixRendu::TNoeud TArbreChoixRenduSkin::AjouterNoeud(TNoeud AParent, TypeControlNoeud ATypeControl, bool ACheck,
                                                            const std::string& ATexte, int32_t AIdent,
                                                            TOrdresNodeTreeControl* AOrdres, int32_t AElementOrdonne,
                                                            bool AReductionPossible) {
  return FControle->AjouterNoeud(static_cast<QTreeWidgetItem*>(AParent), ATypeControl, ACheck,
                                 QString::fromStdString(ATexte), AIdent, AOrdres, AElementOrdonne, AReductionPossible);
}

bool TArbreChoixRenduSkin::Existe(int32_t AIdent) const { return FControle->NoeudParIdent(AIdent) != nullptr; }

bool TArbreChoixRenduSkin::EstCoche(int32_t AIdent) const { return FControle->EstCoche(AIdent); }

bool TArbreChoixRenduSkin::EstValide(int32_t AIdent) const { return FControle->EstValide(AIdent); }

void TArbreChoixRenduSkin::CocherNoeud(int32_t AIdent, bool ACoche) { FControle->CocherNoeud(AIdent, ACoche); }

}  // namespace korvo
