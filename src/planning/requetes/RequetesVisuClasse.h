// TRequetesVisuClasse: the display texts of classes, TDs and options ("<3A> <Langues> Groupe 1") with their colours;
// it holds the references below (set once, not owned).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/requetes/ParametresAffichage.h"
#include "tables/BaseXi.h"

namespace korvo {

KORVO_RS(RequetesVisuClasse, Options1, "Options");

// The keys of a resource in a sort mode: three texts and an integer.
struct TypeClesTriRessource {
  std::string Cle1, Cle2, Cle3;
  int32_t Entier = 0;
};

class TRequetesClasses;
class TRequetesRessources;
class TXiPartition;
class TXiRelationRessourcePartition;
class TXiRelationRessources;
class TXiRessource;

// Main thread only, as the base that owns it.
class TRequetesVisuClasse : public TRequetesVisu {
  KORVO_CLASSE(TRequetesVisuClasse, TRequetesVisu)
 public:
  TRequetesVisuClasse(TXiRessource* AXiRessource, TXiPartition* AXiPartition,
                      TXiRelationRessources* AXiRelationRessources,
                      TXiRelationRessourcePartition* AXiRelationRessourcePartition,
                      TRequetesRessources* ARequetesRessources, TRequetesClasses* ARequetesClasses)
      : XiRessource(AXiRessource),
        XiPartition(AXiPartition),
        XiRelationRessources(AXiRelationRessources),
        XiRelationRessourcePartition(AXiRelationRessourcePartition),
        RequetesRessources(ARequetesRessources),
        RequetesClasses(ARequetesClasses) {}

  // The text of a class, TD or option under the flags; empty for a missing resource. A part: "<class> " under
  // PAI_Diplome, "<partition> " under PAI_Partition ("<Options> " for a nameless partition), then its code, name and
  // long name (PAI_CodeTDOpt, PAI_NomTDOpt, PAI_LibelleLongTDOpt) joined by the separator, marked "<>" when nothing
  // came before and PAI_SansChevrons is not set; the part's and the class's colours are written. A class: its code
  // (PAI_CodeDiplome), " - " and its name (PAI_NomDiplome), the separator and its long name (PAI_LibelleLongDiplome);
  // its colour is written to ACouleurClasse. Nothing shown: the Nom, or nothing under PAI_SansValeurParDefaut. A part
  // with no partition has neither prefix.
  std::string StrClasseCouleurs(uint32_t ARessource, TypeParametresAffichage AParametres, std::string_view ASeparateur,
                                TColor& ACouleurTD, TColor& ACouleurClasse) const;
  std::string StrClasse(uint32_t ARessource, TypeParametresAffichage AParametres, std::string_view ASeparateur) const;
  // Modes 1, 5: code, name; 3, 6: name, code; others: long name, name, code (name, code without a long name). The
  // integer is the resource's colour in modes 0 and 4, else 0. Raises EExceptionArticleInexistant for a missing
  // resource.
  TypeClesTriRessource ClesDeTriRessource(uint32_t ARessource, int32_t AMode) const;
  // Classes, TDs and options in the order users see them: each class followed by its parts, grouped by partition
  // (named partitions first). Bits 0 to 3 of AModes choose the class mode (3 without), bits 4 to 8 the part mode (6
  // without), the highest bit set winning. Missing resources and resources of other genres are left out.
  std::vector<uint32_t> TrierClassesEtParties(const std::vector<uint32_t>& ARessources, uint16_t AModes) const;
  // The name of a partition between brackets, "<Langues> " ("<Options> " when it has none); empty for no partition.
  std::string PrefixePartition(uint32_t APartition) const;

  TXiRessource* const XiRessource;
  TXiPartition* const XiPartition;
  TXiRelationRessources* const XiRelationRessources;
  TXiRelationRessourcePartition* const XiRelationRessourcePartition;
  TRequetesRessources* const RequetesRessources;
  TRequetesClasses* const RequetesClasses;
};

}  // namespace korvo
