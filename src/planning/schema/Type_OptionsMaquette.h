// The options of the report-card and grade-transcript layouts: where the establishment's header comes from, and
// the sets of what is shown (each set holds option n at bit n).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>

namespace korvo {

// Where the establishment's header of a report comes from.
enum TypeOptionEnteteEtablissementPourReleveEtBulletin : uint8_t {
  TOEERB_EnteteDefiniDansParametre,
  TOEERB_EnteteSaisi
};
BOOST_DESCRIBE_ENUM(TypeOptionEnteteEtablissementPourReleveEtBulletin, TOEERB_EnteteDefiniDansParametre,
                    TOEERB_EnteteSaisi)

// The options of report templates; each set holds option n at bit n.
enum TypeOptionsAffichageElevePourReleveEtBulletin : uint8_t {
  TOAERB_AfficherDateNaissance,
  TOAERB_AfficherModaliteAdmission,
  TOAERB_AfficherPhoto,
  TOAERB_AfficherNumeroNational,
  TOAERB_AfficherRedoublement,
  TOAERB_AfficherFormationAnterieure,
  TOAERB_AfficherEffectifClasse
};
enum TypeOptionsAffichageDestinatairePourReleveEtBulletin : uint8_t {
  TOADRB_AfficherNom,
  TOADRB_PlacerNomAvantPrenom,
  TOADRB_AfficherAdresse,
  TOADRB_AfficherAuFormatEnveloppe,
  TOADRB_EncadrerAdresse
};
enum TypeOptionsMentionParticulirePourReleveEtBulletin : uint8_t {
  TOMPRB_AfficherDate,
  TOMPRB_AfficherMention,
  TOMPRB_AfficherNumeroPage
};
enum TypeOptionsServiceEtMoyennePourBulletin : uint8_t {
  TOSMB_AfficherECTS,
  TOSMB_AfficherCoefficients,
  TOSMB_AfficherNombreNotes,
  TOSMB_AfficherMoyenneEleve,
  TOSMB_GriserColonneMoyenneEleve,
  TOSMB_MettreEnGrasColonneMoyenneEleve,
  TOSMB_AfficherMoyenneClasse,
  TOSMB_AfficherMoyennesInfEtSup,
  TOSMB_AfficherMoyennesPeriodesPrecedentes,
  TOSMB_AfficherMoyenneAnnuelle,
  TOSMB_AfficherRangEleve,
  TOSMB_AfficherMoyenneGenerale,
  TOSMB_AfficherAppreciations
};
enum TypeOptionsDevoirsPourReleve : uint8_t {
  TODR_AfficherMoyenneDevoirEleve,
  TODR_AfficherMoyennesInfEtSup,
  TODR_AfficherMoyenneClasse,
  TODR_AfficherMoyenneGeneraleClasseEtEleve,
  TODR_AfficherCommentaireDevoir,
  TODR_AfficherCoefficientDevoir,
  TODR_AfficherDateDevoir
};
enum TypeOptionsQuelsServicesPourReleveEtBulletin : uint8_t {
  TOQSRB_SansNoteCauseAbsence,
  TOQSRB_SansNoteCauseNonNote,
  TOQSRB_SansNoteCauseDispense,
  TOQSRB_SansNoteCauseInapte,
  TOQSRB_SansNoteCauseNonRendu,
  TOQSRB_SansNoteSansCause,
  TOQSRB_SansDevoir,
  TOQSRB_DeCoefficientNul
};
enum TypeOptionsVieScolairePourReleveEtBulletin : uint8_t {
  TOVSRB_AfficherAbsencesJustifiees,
  TOVSRB_AfficherAbsencesInjustifiees,
  TOVSRB_AfficherHeuresCoursObligatoireManques
};
using TypeEnsembleOptionAffichageElevePourReleveEtBulletin = uint8_t;
using TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin = uint8_t;
using TypeEnsembleOptionMentionParticulirePourReleveEtBulletin = uint8_t;
using TypeEnsembleOptionServiceEtMoyennePourBulletin = uint16_t;
using TypeEnsembleOptionDevoirsPourReleve = uint8_t;
using TypeEnsembleOptionQuelsServicesPourReleveEtBulletin = uint8_t;
using TypeEnsembleOptionVieScolairePourReleveEtBulletin = uint8_t;
// The bit of an option in its set.
template <class E>
constexpr uint32_t OptionMaquette(E AOption) {
  return 1u << static_cast<uint32_t>(AOption);
}

}  // namespace korvo
