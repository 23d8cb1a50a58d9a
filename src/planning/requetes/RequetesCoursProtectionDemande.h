// TRequetesCoursProtectionDemande: the query object of the protections of courses and their requests, and the check
// of a fusion of courses into one; it holds the references below (set once, not owned).
#pragma once

#include <cstdint>
#include <span>

#include "tables/BaseXi.h"

namespace korvo {

// The obstacles to a fusion of courses, as a set of flags.
using TypeFlagsFusionCours = uint16_t;
inline constexpr TypeFlagsFusionCours FusionPossible = 0x0001;
inline constexpr TypeFlagsFusionCours FusionSansCoursSimple = 0x0002;        // no simple course in the set
inline constexpr TypeFlagsFusionCours FusionPeresDifferents = 0x0004;        // children of more than one parent
inline constexpr TypeFlagsFusionCours FusionMobiliteDifferente = 0x0008;     // CoursMobile or Fractionnement differs
inline constexpr TypeFlagsFusionCours FusionSemainesSuperposees = 0x0010;    // overlapping weeks, not Superposable
inline constexpr TypeFlagsFusionCours FusionSemainesInsuffisantes = 0x0020;  // a mobile union too short
inline constexpr TypeFlagsFusionCours FusionRegroupementDifferent = 0x0040;
inline constexpr TypeFlagsFusionCours FusionProprietaireDifferent = 0x0080;
inline constexpr TypeFlagsFusionCours FusionProtectionDifferente = 0x0100;
inline constexpr TypeFlagsFusionCours FusionExportationDifferente = 0x0200;
inline constexpr TypeFlagsFusionCours FusionVoeuxDifferents = 0x0400;
inline constexpr TypeFlagsFusionCours FusionImpossible = 0x0800;  // fewer than two courses, unreadable or local

class TParametresTemps;
class TRequetesCours;
class TXiCours;
class TXiDisponibiliteCours;
class TXiProtectionCours;
class TXiRelationParenteCours;

// Main thread only, as the base that owns it.
class TRequetesCoursProtectionDemande : public TRequetesXi {
  KORVO_CLASSE(TRequetesCoursProtectionDemande, TRequetesXi)
 public:
  TRequetesCoursProtectionDemande(TXiCours* AXiCours, TXiDisponibiliteCours* AXiDisponibiliteCours,
                                  TRequetesCours* ARequetesCours, TParametresTemps* AParametresTemps,
                                  TXiRelationParenteCours* AXiRelationParenteCours,
                                  TXiProtectionCours* AXiProtectionCours)
      : XiCours(AXiCours),
        XiDisponibiliteCours(AXiDisponibiliteCours),
        RequetesCours(ARequetesCours),
        ParametresTemps(AParametresTemps),
        XiRelationParenteCours(AXiRelationParenteCours),
        XiProtectionCours(AXiProtectionCours) {}

  // Whether the courses (parents give way to their children) can be merged into one: AFlags receives FusionPossible
  // alone, or every obstacle met. Answers the common parent of the children, 0 when none. Raises
  // EExceptionArticleInexistant when a child's parent is missing.
  uint32_t VerifierFusionCours(std::span<const uint32_t> ACours, TypeFlagsFusionCours& AFlags) const;

  TXiCours* const XiCours;
  TXiDisponibiliteCours* const XiDisponibiliteCours;
  TRequetesCours* const RequetesCours;
  TParametresTemps* const ParametresTemps;
  TXiRelationParenteCours* const XiRelationParenteCours;
  TXiProtectionCours* const XiProtectionCours;
};

}  // namespace korvo
