import QtQuick
import mobileSDK_UI

// A form's inline customer fields with the space under them; nothing when the form shows none.
Loader {
    id: holder

    required property CheckoutFormModel checkoutForm

    active: holder.checkoutForm.customerFields !== null
    sourceComponent: Column {
        bottomPadding: Theme.formLargeVerticalSpacing

        EmbeddedCustomerFieldsView {
            objectName: "customerFields"
            width: holder.width
            fields: holder.checkoutForm.customerFields
        }
    }
}
