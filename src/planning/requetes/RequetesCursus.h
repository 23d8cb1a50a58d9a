// TRequetesCursus: the query object of curricula, their modules, subjects, contributions and personal choices; it
// holds the references below (set once, not owned).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "planning/schema/Type_GenresReferences.h"
#include "tables/BaseXi.h"

namespace korvo {

class TXiApportCursus;
class TXiCursus;
class TXiLibelleMatiereCursus;
class TXiMatiereCursus;
class TXiModule;
class TXiPersonnalisationCursus;
class TXiRelationCursusModule;
class TXiRessourceCursus;

// Main thread only, as the base that owns it.
class TRequetesCursus : public TRequetesXi {
  KORVO_CLASSE(TRequetesCursus, TRequetesXi)
 public:
  TRequetesCursus(TXiCursus* AXiCursus, TXiLibelleMatiereCursus* AXiLibelleMatiereCursus,
                  TXiRessourceCursus* AXiRessourceCursus, TXiPersonnalisationCursus* AXiPersonnalisationCursus,
                  TXiApportCursus* AXiApportCursus, TXiMatiereCursus* AXiMatiereCursus,
                  TXiRelationCursusModule* AXiRelationCursusModule, TXiModule* AXiModule)
      : XiCursus(AXiCursus),
        XiLibelleMatiereCursus(AXiLibelleMatiereCursus),
        XiRessourceCursus(AXiRessourceCursus),
        XiPersonnalisationCursus(AXiPersonnalisationCursus),
        XiApportCursus(AXiApportCursus),
        XiMatiereCursus(AXiMatiereCursus),
        XiRelationCursusModule(AXiRelationCursusModule),
        XiModule(AXiModule) {}

  // The subject-curriculum entries of a resource's curriculum (article of TXiRessourceCursus): those of the
  // curriculum, then those of each of its modules, as a set; empty when the article does not exist.
  std::vector<uint32_t> MatieresCursusDeRessource(uint32_t ARessourceCursus) const;
  // The modules of the curriculum with an entry for the subject, ascending.
  std::vector<uint32_t> ModulesDeCursusAvecMatiere(uint32_t ACursus, uint32_t AMatiere) const;
  // The label of the first elective entry of (AGenreApport, AElement), in subject order, whose label's text equals
  // ATexte ignoring case (French collation); 0 when none. Compulsory entries are ignored.
  uint32_t LibelleAuChoix(uint32_t AElement, TypeGenreApport AGenreApport, std::string_view ATexte) const;
  // The curriculum or module of the first entry that uses the label; 0 when none. Raises
  // EExceptionArticleInexistant when that entry cannot be read.
  uint32_t ElementDeLibelle(uint32_t ALibelle) const;
  // Whether a label of text ATexte (as the label index finds it) is used by an entry of one of the curricula, or
  // else of one of their modules.
  bool LibelleUtiliseDansCursus(std::string_view ATexte, std::span<const uint32_t> ACursus) const;
  // Whether a label of text ATexte is used by an entry of the module.
  bool LibelleUtiliseDansModule(std::string_view ATexte, uint32_t AModule) const;

  TXiCursus* const XiCursus;
  TXiLibelleMatiereCursus* const XiLibelleMatiereCursus;
  TXiRessourceCursus* const XiRessourceCursus;
  TXiPersonnalisationCursus* const XiPersonnalisationCursus;
  TXiApportCursus* const XiApportCursus;
  TXiMatiereCursus* const XiMatiereCursus;
  TXiRelationCursusModule* const XiRelationCursusModule;
  TXiModule* const XiModule;
};

}  // namespace korvo
