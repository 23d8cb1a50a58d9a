// The accessor of a service by proxy list (by base: ServiceDeBase, beside the course services), and the wrappers
// that call a student or family service of the planning base in use (GetBaseXiZK) from the server's own code: each
// answers true, or false when anything raised (or the result is a failure), and runs in the caller's transaction.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"

#include "bases/Utilisateurs/LoginChiffre.h"
#include "bases/Utilisateurs/MotDePasseChiffre.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/Type_GenresReferences.h"
#include "tables/ListeProxiesServicesInvocables.h"

namespace korvo {

// The service I of the proxy list: raises "Service non recensé {GUID}" when no proxy is registered for I; nil
// when the registered implementation does not support I.
template <class I>
TRef<I> ServiceDeListe(const TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<I>();
}

// The student wrappers. EleveCreer makes the created student the current article of the students table's cursor.
bool EleveCreer(const std::string& ANom, const std::string& APrenom, TDateTime ADate, bool ASexe);
bool EleveModifierNom(uint32_t ANumeroEleve, const std::string& ANom);
bool EleveModifierNomJF(uint32_t ANumeroEleve, const std::string& ANom);
bool EleveModifierPrenom(uint32_t ANumeroEleve, const std::string& APrenom);
bool EleveModifierNumeroNational(uint32_t ANumeroEleve, const std::string& ANumeroNational);
bool EleveModifierDate(uint32_t ANumeroEleve, TDateTime ADate);
bool EleveModifierCivilite(uint32_t ANumeroEleve, uint32_t ANumeroCivilite);
bool EleveModifierLieu(uint32_t ANumeroEleve, uint32_t ANumeroLieu);
bool EleveModifierPays(uint32_t ANumeroEleve, uint32_t ANumeroPays);
bool EleveModifierSexe(uint32_t ANumeroEleve, bool ASexe);
bool EleveModifierCursus(uint32_t ANumeroEleve, const std::string& ACursus);
bool EleveModifierRedoublant(uint32_t ANumeroEleve, bool ARedoublant);
bool EleveModifierModaliteAdmission(uint32_t ANumeroEleve, uint32_t ANumeroModaliteAdmission);
bool EleveModifierEmail(uint32_t ANumeroEleve, const std::string& AEmail);
bool EleveModifierMotDePasse(uint32_t ANumeroEleve, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP);
bool EleveModifierIdentifiantConnexion(uint32_t ANumeroEleve, const TypeLoginChiffre& AIdentifiant);
bool EleveModifierAdresse1(uint32_t ANumeroEleve, const std::string& AAdresse);
bool EleveModifierAdresse2(uint32_t ANumeroEleve, const std::string& AAdresse);
bool EleveModifierAdresse3(uint32_t ANumeroEleve, const std::string& AAdresse);
bool EleveModifierAdresse4(uint32_t ANumeroEleve, const std::string& AAdresse);
bool EleveModifierCodePostal(uint32_t ANumeroEleve, const std::string& ACodePostal);
bool EleveModifierVille(uint32_t ANumeroEleve, uint32_t ANumeroVille);
bool EleveModifierProvinceAdresse(uint32_t ANumeroEleve, uint32_t ANumeroProvince);
bool EleveModifierPaysAdresse(uint32_t ANumeroEleve, uint32_t ANumeroPays);
bool EleveModifierTelephoneFixe(uint32_t ANumeroEleve, const std::string& ATelephone);
bool EleveModifierTelephonePortable(uint32_t ANumeroEleve, const std::string& ATelephone);
bool EleveModifierTelephonePortableIndicatif(uint32_t ANumeroEleve, const std::string& AIndicatif);
bool EleveModifierReceptionSMS(uint32_t ANumeroEleve, bool AAvecReceptionSMS);
// The same, with the answer's message in AMessage (empty when the service answered nothing).
bool EleveModifierReceptionSMS(uint32_t ANumeroEleve, bool AAvecReceptionSMS, std::string& AMessage);
bool EleveModifierIdentifiant(uint32_t ANumeroEleve, const std::string& AIdentifiant);
bool EleveModifierIdentifiantCAS(uint32_t ANumeroEleve, const TypeLoginChiffre& AIdentifiantCAS);

// The guarded personnel routines of the logistics-staff import and of the web client's data entries: one
// IServicePersonnel call each, false (with what raised written to the journal, category "Import") instead of raising.
// PersonnelCreer: an appariteur of that name; its number in ANumeroCree, true when it exists.
bool PersonnelCreer(const std::string& ANom, const std::string& APrenoms, uint32_t& ANumeroCree);
bool PersonnelModifierCivilite(uint32_t ANumeroPersonnel, uint32_t ANumeroCivilite);
bool PersonnelModifierEmail(uint32_t ANumeroPersonnel, const std::string& AEmail);
bool PersonnelModifierTelephoneFixe(uint32_t ANumeroPersonnel, const std::string& ATelephone);
bool PersonnelModifierTelephonePortableIndicatif(uint32_t ANumeroPersonnel, const std::string& AIndicatif);
bool PersonnelModifierTelephonePortableNumero(uint32_t ANumeroPersonnel, const std::string& ANumero);
// Masked: the password never shows in the service's answers.
bool PersonnelModifierMotDePasse(uint32_t ANumeroPersonnel, const TypeMotDePasseChiffre& AMotDePasse);
bool PersonnelModifierIdentifiantConnexion(uint32_t ANumeroPersonnel, const TypeLoginChiffre& AIdentifiant);
bool PersonnelAssocierLesSalles(uint32_t ANumeroPersonnel, const std::vector<uint32_t>& ASalles);
bool PersonnelModifierIdentifiantCAS(uint32_t ANumeroPersonnel, const TypeLoginChiffre& AIdentifiantCAS);

// The guarded routines that the student and parent imports share with the placement's students in common: each
// answers false, with what raised written to the journal (category "Import"), instead of raising.
// The student inserted into the resource from that entry date; true when the new assignment exists (ANumeroCree).
bool EleveInsererDansLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource, TDateTime ADateEntree,
                                 uint32_t& ANumeroCree);
// The student taken out of the resource with its grades there: the placement's TenterRetirerEleveDeRessource, the
// one removal routine (it stands in the placement's layer, below this one).
bool EleveRetirerDeLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource);
// The guardian created from the record: its number, 0 when the creation failed.
uint32_t ResponsableCreer(TypeResponsable& AResponsable);
// The guardian's record replaced by AResponsable.
bool ResponsableRemplacer(uint32_t ANumeroResponsable, TypeResponsable& AResponsable);
// The student-guardian relation created from the record; true when the new relation exists (ANumeroCree).
bool RelationEleveResponsableCreer(TypeRelationEleveResponsable& ARelation, uint32_t& ANumeroCree);
bool RelationEleveResponsableModifierLienParente(uint32_t ANumeroRelation, uint32_t ANumeroLienParente);

// The family wrappers: the created relation's number in ANumeroCree (true when one was created).
bool FamilleAjouterSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille,
                                       uint32_t ANumeroArticle, uint32_t& ANumeroCree);
// Every relation deleted (going on after a failure); an empty array calls nothing.
bool FamilleSupprimerRelations(const std::vector<uint32_t>& ARelations);

}  // namespace korvo
