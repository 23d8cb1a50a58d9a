// TSauvegardeur, the saver of property trees, and TSauvegardeurXML, which stores a tree as the child elements of
// an XML node ("Integer", "Cardinal", ... with the attributes "nom" and "val").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Reglages/Proprietes.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"

namespace korvo {

KORVO_RS(SauvegardeurXML, TagInconnu, "Tag de type inconnu : %s");
KORVO_RS(SauvegardeurXML, ValeurFlottanteIncorrecte, "'%s' n'est pas une valeur à virgule flottante correcte");
KORVO_RS(SauvegardeurXML, ValeurBooleenneIncorrecte, "'%s' n'est pas une valeur booléenne correcte");

class TSauvegardeur : public TObjet {
  KORVO_CLASSE(TSauvegardeur, TObjet)
 public:
  // Replaces the content of AProps with the stored tree; answers the count of stored entries of unknown kind.
  virtual int32_t Lire(TProprietes& AProps) = 0;
  virtual void Ecrire(const TProprietes& AProps) = 0;
  virtual void Rewind() = 0;
  // The reference tree takes every stored value it knows; APropsInconnues (when given) ends holding the
  // stored entries it does not know. Answers the result of Lire.
  int32_t MettreAJour(TProprietes& APropsRef, TProprietes* APropsInconnues);
};

class TSauvegardeurXML : public TSauvegardeur {
  KORVO_CLASSE(TSauvegardeurXML, TSauvegardeur)
 public:
  explicit TSauvegardeurXML(TNoeudXml ANode) : FNode(ANode) {}
  // Stops at the first bad element (EExceptionSauvegardeurXML, a conversion error or the duplicate error),
  // the entries read before it staying in the tree.
  int32_t Lire(TProprietes& AProps) override;
  void Ecrire(const TProprietes& AProps) override;
  void Rewind() override {}

  static void EcrireXML(const TProprietes& AProps, TNoeudXml ANode);
  static int32_t LireXML(TProprietes& AProps, TNoeudXml ANode);
  static int32_t MettreAJourXML(TProprietes& APropsRef, TNoeudXml ANode, TProprietes* APropsInconnue);

  // The text forms of the "val" attribute.
  static std::string ReelEnTexte(long double AValeur);
  static long double TexteEnReel(std::string_view ATexte);
  static bool TexteEnBooleen(std::string_view ATexte);

 private:
  TNoeudXml FNode;
};

}  // namespace korvo
