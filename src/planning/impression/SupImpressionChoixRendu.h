// TImpChoixRendu: the text of a subject, teacher, group, room, class, TD or option as a rendering set of the course
// cells asks (code, name, long name, civility, first name...), a name part kept as the fallback when none of the
// chosen parts would give any text. On the planning base in use; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/impression/SupImpressionUtilCommun.h"
#include "planning/requetes/ParametresAffichage.h"

namespace korvo {

struct TypeRessource;

class TImpChoixRendu {
 public:
  virtual ~TImpChoixRendu() = default;

  // Each text is empty when the numbered article does not exist; the parts are joined by " - ".
  static std::string StrMatiereSelonRendu(uint32_t ANumero, TRenduCoursZK::TypeRenduMatiere ARendu);
  // With {impAffProfNomMajuscule} alone and a code, no part is chosen and the name is written as stored.
  static std::string StrEnseignantSelonRendu(uint32_t ANumero, TRenduCoursZK::TypeRenduProf ARendu);
  static std::string StrRegroupementSelonRendu(uint32_t ANumero, TRenduCoursZK::TypeRenduGroupe ARendu);
  static std::string StrSalleSelonRendu(uint32_t ANumero, TRenduCoursZK::TypeRenduSalle ARendu);
  // A class, TD or option by one set; the class and partition of a part are written in front when the display
  // parameters hold PAI_Diplome and PAI_Partition.
  static std::string StrDiplomeSelonRenduEtParams(uint32_t ANumero, TRenduCoursZK::TypeRenduDiplome ARendu,
                                                  TypeParametresAffichage AParamAffichage);
  // A class, TD or option by the rendering's sets (those of the other audience with APourAutrePublic); another
  // genre chooses no part and gets the class routine's default text.
  static std::string StrDiplomeTDOptionSelonRenduEtParams(uint32_t ANumero, const TRenduCoursZK& ARendu,
                                                          TypeParametresAffichage AParamAffichage,
                                                          bool APourAutrePublic);

  // The class parts of a set: the name also when the class has neither a code nor a long label.
  static TypeParametresAffichage PartiesDiplomeSelonRendu(const TypeRessource& AClasse,
                                                          TRenduCoursZK::TypeRenduDiplome ARendu);
  // The parts of a TD or option: its class's parts and PAI_Diplome under PAI_Diplome, PAI_Partition under
  // PAI_Partition, then its own code, name and long name (the name also when it has neither a code nor a long
  // label).
  static TypeParametresAffichage PartiesTDOptionSelonRendu(uint32_t APartie, TypeParametresAffichage AParamAffichage,
                                                           TRenduCoursZK::TypeRenduDiplome ARenduDiplome,
                                                           TRenduCoursZK::TypeRenduTD ARenduPartie);
};

}  // namespace korvo
