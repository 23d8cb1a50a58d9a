// TXmlUtilitaireProduit: typed XML values of the web client, an element with "T" (its TypeHttpVariable) and the value
// as text. Readers never raise: a missing or unconvertible value is false with an empty or zero value; a child whose
// "T" is of another type counts as present with an empty value, a child without "T" as absent. The grades are written
// and read as the grade-display queries given (none: the queries' static texts).
// Threads: touches only the nodes it is given.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "http/clientweb/HttpChaineNote.h"
#include "http/clientweb/JSONUtilitaire.h"
#include "serialisation/HttpChaine.h"
#include "serialisation/XmlUtilitaire.h"

namespace korvo {

class TXmlUtilitaireProduit : public TXmlUtilitaire {
 public:
  explicit TXmlUtilitaireProduit(TRequetesVisuCalculMoyenne* ARequetesVisuCalculMoyenne = nullptr)
      : FRequetesVisuCalculMoyenne(ARequetesVisuCalculMoyenne) {}
  TRequetesVisuCalculMoyenne* RequetesVisuCalculMoyenne() const { return FRequetesVisuCalculMoyenne; }

  // Readers' default limits (characters).
  static constexpr int32_t C_TailleMaxString = 1000;
  static constexpr int32_t C_TailleMaxHtml = 512000;

  // ---- Labelled nodes: "G" (genre, when not negative), "L" (label, when not empty); "D" the data of a data node.
  static TNoeudXml CreerNoeud(TNoeudXml ANoeud, std::string_view ANom, std::string_view ALibelle = {},
                              int32_t AGenre = -1);
  static TNoeudXml CreerDonnees(TNoeudXml ANoeud, std::string_view ANom, std::string_view ADonnees);
  static void SetDonnees(TNoeudXml ANoeud, std::string_view ADonnees);
  // "A": "1" written only when the flag is off (removed when on); a set value as its decimal bits, unless 0.
  static void SetActif(TNoeudXml ANoeud, bool AActif);
  static void SetActif(TNoeudXml ANoeud, uint32_t AEnsemble);
  static bool GetGenre(TNoeudXml ANoeud, std::string_view ANom, int32_t& AGenre);
  static bool GetLibelle(TNoeudXml ANoeud, std::string_view ANom, std::string& ALibelle,
                         int32_t ATailleMax = C_TailleMaxString);
  // Changes the text of the typed child ANom only when its "T" is AType; true when the child is missing or of
  // another type (nothing changed), false once changed.
  static bool SetVariable(TNoeudXml ANoeud, std::string_view ANom, std::string_view AValeur, TypeHttpVariable AType);
  static bool SetString(TNoeudXml ANoeud, std::string_view ANom, std::string_view AValeur) {
    return SetVariable(ANoeud, ANom, AValeur, TypeHttpString);
  }

  // ---- Writers: a child ANom of APere, with "T" when AvecType.
  static TNoeudXml CreerVariable(TNoeudXml APere, std::string_view ANom, bool AvecType, std::string_view AValeur,
                                 TypeHttpVariable AType);
  static TNoeudXml CreerString(TNoeudXml APere, std::string_view ANom, std::string_view AValeur);
  static TNoeudXml CreerCardinal(TNoeudXml APere, std::string_view ANom, uint32_t AValeur);
  static TNoeudXml CreerJSON(TNoeudXml APere, std::string_view ANom, std::string_view ATexteJSON);
  static TNoeudXml CreerJSON(TNoeudXml APere, std::string_view ANom, const TJSON& AJSON);
  static TNoeudXml CreerBoolean(TNoeudXml APere, std::string_view ANom, bool AValeur);
  static TNoeudXml CreerInteger(TNoeudXml APere, std::string_view ANom, int32_t AValeur);
  static TNoeudXml CreerDouble(TNoeudXml APere, std::string_view ANom, double AValeur);
  static TNoeudXml CreerColor(TNoeudXml APere, std::string_view ANom, TColor AValeur);
  static TNoeudXml CreerDateTime(TNoeudXml APere, std::string_view ANom, TDateTime AValeur, bool AAvecHeure = true);
  static TNoeudXml CreerDomaine(TNoeudXml APere, std::string_view ANom, const TypeDomaine& AValeur);
  static TNoeudXml CreerEnsembleCardinal(TNoeudXml APere, std::string_view ANom, const TypeEnsembleCardinal& AValeur);
  static TNoeudXml CreerHtml(TNoeudXml APere, std::string_view ANom, std::string_view AValeur);
  static TNoeudXml CreerArrondi(TNoeudXml APere, std::string_view ANom, TypeArrondi AValeur);
  // The numbers 1 to 80 as their intervals ("[1..3,7]").
  static TNoeudXml CreerEnsemble(TNoeudXml APere, std::string_view ANom, const TypeEnsemble1a80& AValeur);
  // A set type of at most 32 elements as the decimal value of its bits.
  static TNoeudXml CreerSetOf(TNoeudXml APere, std::string_view ANom, uint32_t AValeur);
  // A grade, a long grade (special codes -1 to -7 as their texts) and a real grade with two decimals ("12,50").
  TNoeudXml CreerNote(TNoeudXml APere, std::string_view ANom, TypeNote AValeur) const;
  TNoeudXml CreerLongNote(TNoeudXml APere, std::string_view ANom, TypeLongNote AValeur) const;
  static TNoeudXml CreerDoubleNote(TNoeudXml APere, std::string_view ANom, double AValeur);

  // ---- Readers.
  // "T" of the child; false when the child or its "T" is missing or not a type.
  static bool GetType(TNoeudXml ANoeud, std::string_view ANom, TypeHttpVariable& AType);
  // The child's text when its "T" is AType (line breaks CR LF); empty and true for another type; false without the
  // child or without "T".
  static bool GetValeur(TNoeudXml ANoeud, std::string_view ANom, TypeHttpVariable AType, std::string& AValeur);
  static bool GetString(TNoeudXml ANoeud, std::string_view ANom, std::string& AValeur,
                        int32_t ATailleMax = C_TailleMaxString);
  // A child of another type: true and 0 (or empty).
  static bool GetCardinal(TNoeudXml ANoeud, std::string_view ANom, uint32_t& AValeur);
  static bool GetInteger(TNoeudXml ANoeud, std::string_view ANom, int32_t& AValeur);
  static bool GetBoolean(TNoeudXml ANoeud, std::string_view ANom, bool& AValeur);
  static bool GetDouble(TNoeudXml ANoeud, std::string_view ANom, double& AValeur);
  static bool GetColor(TNoeudXml ANoeud, std::string_view ANom, TColor& AValeur);
  static bool GetDateTime(TNoeudXml ANoeud, std::string_view ANom, TDateTime& AValeur, bool AAvecHeure = true);
  static bool GetDomaine(TNoeudXml ANoeud, std::string_view ANom, TypeDomaine& AValeur);
  static bool GetEnsembleCardinal(TNoeudXml ANoeud, std::string_view ANom, TypeEnsembleCardinal& AValeur);
  static bool GetHtml(TNoeudXml ANoeud, std::string_view ANom, std::string& AValeur, int32_t ATailleMax = -1);
  static bool GetArrondi(TNoeudXml ANoeud, std::string_view ANom, TypeArrondi& AValeur);
  static bool GetEnsemble(TNoeudXml ANoeud, std::string_view ANom, TypeEnsemble1a80& AValeur);
  static bool GetSetOf(TNoeudXml ANoeud, std::string_view ANom, uint32_t& AValeur);
  // A text that is no grade: false. A long grade's special text gives its code (-1 to -7).
  bool GetNote(TNoeudXml ANoeud, std::string_view ANom, TypeNote& AValeur) const;
  bool GetLongNote(TNoeudXml ANoeud, std::string_view ANom, TypeLongNote& AValeur) const;
  static bool GetDoubleNote(TNoeudXml ANoeud, std::string_view ANom, double& AValeur);
  // The text parsed into a JSON object (depth bound of TJSONUtilitaire::Parse); nil on any error.
  static TJSONPtr GetJSON(TNoeudXml ANoeud, std::string_view ANom);

 private:
  TRequetesVisuCalculMoyenne* FRequetesVisuCalculMoyenne;  // not owned
};

// The product's typed values.
class TXmlUtilitaireZk : public TXmlUtilitaireProduit {
 public:
  using TXmlUtilitaireProduit::TXmlUtilitaireProduit;
  // "G" of the child as a space of the web client; false (space 0) when absent or out of range.
  static bool GetGenreEspace(TNoeudXml ANoeud, std::string_view ANom, TypeHttpEspace& AEspace);
};

}  // namespace korvo
