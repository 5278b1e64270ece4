#include "BuiltElement.h"

#include "SVGElement/SVGElement.h"

BuiltElement::~BuiltElement()
{
    delete m_element;
}
